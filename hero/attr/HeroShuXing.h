#pragma once
#include <cstdint>
#include <memory>

#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
}
class HeroVo;
struct StaticHeroVo;
struct StaticEnemyVo;

// The attribute sheet: fifteen labels filled from a hero record's server values, or from a
// client-side preview of a template hero, a simulated-war enemy or a plane-war hero. Previews
// compute in 32-bit floats and cut toward zero, so they match the server's own figures.
class HeroShuXing : public plat::Component {
public:
    PLAT_COMPONENT(HeroShuXing)

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<HeroVo> heroVo);
    void CreateStatic(const StaticHeroVo& nowHero);
    void CreateMoNiStatic(const StaticEnemyVo& nowHero);
    void CreateWeiMianZhan(const StaticHeroVo& hero, int star, int pinjie, int level);

    // Steps on the work fields.
    void ComputeSkill(const StaticHeroVo& heroVo);
    void ComputeJueXing(const StaticHeroVo& heroVo);
    void ComputeJiBan(const StaticHeroVo& heroVo);

    // The hero's casting rate without its own shifalv: the main role counts the skills of its
    // filled active slots, any other hero every skill. A slot without a skill entry, or a skill
    // without a table row, adds nothing (logged once per call).
    static int32_t SkillCastRate(const HeroVo& hero);

    plat::Ref<plat::UILabel> txtHp, txtAttack, txtSkillLevel, txtDefence, txtSkillDefence, txtSpeed;
    plat::Ref<plat::UILabel> txtLiLiang, txtMingJie, txtZhiLi, txtTiZi, txtRenXing;
    plat::Ref<plat::UILabel> txtCri, txtKangBao, txtShiFa, txtShiFa2;

    std::shared_ptr<HeroVo> nowHero;

    // Work fields.
    int32_t liliang = 0, mingjie = 0, zhili = 0, tizi = 0, renxing = 0;
    int32_t hp = 0, attack = 0, skillAttack = 0, defence = 0, skillDefence = 0, speed = 0;
    int32_t cri = 0, crikang = 0, criDamage = 0, kangxing = 0, pofang = 0, chuantou = 0, shifalv = 0;
    int32_t phyDamagePercent = 0, skillDamagePercent = 0, dropRate = 0, mianshang_phy = 0, mianshang_magic = 0;
    // Bond bonuses in hundredths of a percent.
    int32_t liliang_jiban = 0, mingjie_jiban = 0, zhili_jiban = 0, tizi_jiban = 0, renxing_jiban = 0;
    int32_t hp_jiban = 0, attack_jiban = 0, skillAttack_jiban = 0, skillDefence_jiban = 0, defence_jiban = 0,
            speed_jiban = 0;

    // Plane-war growth per star and per rank, in percent.
    const int32_t wmsXingAddSSS = 60, wmsJieAddSSS = 140, wmsXingAddSS = 15, wmsJieAddSS = 35;

private:
    void ResetWork();
    // One attribute entry of a skill (bond false, v a float) or of a bond list (bond true, v a
    // double); `ignore82` drops the all-attack code (awakening skills).
    template <class T>
    void Apply(int code, T v, bool bond, bool ignore82);
    void ApplySkillRow(int32_t skillId, bool awakening);
    void ShowSix(); // hp, attacks, defences, speed from the work fields
};
