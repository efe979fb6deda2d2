#pragma once
#include "pvp/battlefield/events/ZhanChangSkillTabs.h"

// A drafted hero's three skills on three tabs: main, artifact, awakening.
template <class T>
class ZhanChangSkillComponentT : public ZhanChangSkillTabs {
public:
    static constexpr const char* kTypeName = "ZhanChangSkillComponentT";

    void Create(const StaticHeroVo& staticHeroVo);
    void ShowView() override;

    int shownLevel = 0; // the level the description was last built at
};

struct ZhanChangTraits;
struct KuangYeZhanChangTraits;
class ZhanChangSkillComponent : public ZhanChangSkillComponentT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangSkillComponent)
};
class KuangYeZhanChangSkillComponent : public ZhanChangSkillComponentT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangSkillComponent)
};
