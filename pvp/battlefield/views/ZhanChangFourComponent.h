#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "pvp/battlefield/events/ZhanChangSkillTabs.h"
#include "startup/config/AttributeVo.h"

// The eight numbers of a hero at the mode's fixed level, as the attribute tab shows them.
struct ZhanChangShuXing {
    int64_t hp = 0, attack = 0, skillLevel = 0, speed = 0, defence = 0, skillDef = 0, baoJi = 0, kangBao = 0;
};

// A hero's four tabs in a run: its attributes at level 150 with the run's blessings and its
// awakening, then its main, artifact and awakened skills.
template <class T>
class ZhanChangFourComponentT : public ZhanChangSkillTabs {
public:
    static constexpr const char* kTypeName = "ZhanChangFourComponentT";
    static constexpr float kJueXing = 1.2f;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& staticHeroVo);
    // Tab 0 the attributes, 1 the main skill, 2 the artifact's, 3 the awakened one.
    void ShowView() override;
    void ShowShuXing();

    // The hero's passive bonus to one attribute at level 150: the first passive skill whose
    // first attribute is that one.
    static float OutOffEftAdd(const StaticHeroVo& vo, int eftType);
    static double GetAddBuffEft(int eftType, const AttributeVo& buteVo, int level);
    // The numbers for a row of the mode's hero table, read against the run as it stands.
    static ZhanChangShuXing Compute(const StaticHeroVo& hero);

    plat::Ref<plat::GameObject> groupSkill, groupShuXing, weijuexing;
    plat::Ref<plat::UILabel> txtHp, txtAttack, txtKangbao, txtSpeed, txtDefence, txtSkillDef, txtSkillevel, txtBaoJi,
        txtShiFaLv;
};

struct ZhanChangTraits;
struct KuangYeZhanChangTraits;
class ZhanChangFourComponent : public ZhanChangFourComponentT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangFourComponent)
};
class KuangYeZhanChangFourComponent : public ZhanChangFourComponentT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangFourComponent)
};
