#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/model/SkillVo.h"
#include "ui/text/EquipVo.h"

// One hero, as the server sends it in the "heros" of pd 1025, plus the client's bookkeeping
// (new mark, level-up flag, rises since the previous update).
class HeroVo {
public:
    int32_t templateId = 0;
    int32_t index = 0;
    int32_t level = 1;
    int32_t exp = 0, nextExp = 0;
    int32_t liliang = 0, mingjie = 0, zhili = 0, tizi = 0, renxing = 0;
    int32_t addliliang = 0, addmingjie = 0, addzhili = 0, addtizi = 0, addrenxing = 0;
    int32_t suoliliang = 0, suomingjie = 0, suozhili = 0, suotizi = 0, suorenxing = 0;
    int32_t hp = 0, attack = 0, skillAttack = 0, skillDefence = 0, kangxing = 0, defence = 0;
    int32_t cri = 0, criDamage = 0, crikang = 0, speed = 0, pofang = 0, chuantou = 0;
    int32_t yankang = 0, bingkang = 0, diankang = 0, guangkang = 0, ankang = 0;
    int32_t star = 0;
    int32_t pinjie = 0;
    int32_t jibanLevel = 0;
    int32_t shifalv = 0;
    int32_t pifuId = 0;
    bool isMainRole = false;
    std::vector<std::shared_ptr<EquipVo>> equips;
    std::vector<std::shared_ptr<SkillVo>> skills;
    std::vector<int32_t> zhuDongSkills;
    std::vector<int32_t> beiDongSkills;
    std::shared_ptr<HeroVo> cloneHero;
    bool newHero = false;
    bool ifLevelUp = false;
    bool suo = false;
    int32_t savePageIndex = 0;
    int32_t zhanli = 0;
    int32_t zs6SkillLevel = -1;
    int32_t deltaliliang = 0, deltamingjie = 0, deltazhili = 0, deltatizi = 0, deltarenxing = 0;
    int32_t deltahp = 0, deltaattack = 0, deltadefance = 0, deltaskillAttack = 0;
    int32_t deltaskillDefence = 0, deltacri = 0, deltaspeed = 0, deltashifalv = 0, deltacrikang = 0;

    // Fills the record from one hero object, then CloneHero. False (the record left exactly as
    // it was) when a required key is missing or of the wrong type or width.
    bool Update(const nlohmann::json& o);
    // The same; `why` names the first key that failed.
    bool Update(const nlohmann::json& o, std::string* why);
    void CloneHero();
    void ResetDelta();
    int32_t GetZhanLi() const { return zhanli; }

    bool ContainEquip(const EquipVo& e) const;
    bool ContainEquipById(int32_t templateId) const;
    std::shared_ptr<EquipVo> GetEquipByIndex(int32_t equipIndex) const;
    // The worn piece of a slot kind (table wareType): 7 main hand, 8 off hand, 9 two-handed.
    std::shared_ptr<EquipVo> GetEquip(int wareType) const;
    std::shared_ptr<SkillVo> GetSkill(int32_t skillId) const;
    // The first empty active / passive slot; -1 when all are filled or there are none.
    int GetNoneZhuDongPos() const;
    int GetNoneBeiDongPos() const;
    // The pill lock of a primary by pill item type (21 strength, 22 intelligence, 23 agility,
    // 24 constitution, 25 toughness); 0 for any other type.
    int32_t GetDanYaoLock(int type) const;

private:
    void Read(const nlohmann::json& o);
};
