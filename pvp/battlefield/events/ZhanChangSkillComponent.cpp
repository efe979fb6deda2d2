/*
 * Fills the skill tabs for one hero and picks which skill, at which level, the current tab shows.
 */
#include "pvp/battlefield/events/ZhanChangSkillComponent.h"

template <class T>
void ZhanChangSkillComponentT<T>::Create(const StaticHeroVo& hero) {
    Load(hero);
    OnSelect(nowIndex);
}

template <class T>
void ZhanChangSkillComponentT<T>::ShowView() {
    // Tab 1 uses kShenQiLevel, while tab 0 and every other index use kLevel.
    const std::optional<StaticSkillVo>& skill = nowIndex == 1 ? shenQiSkill : nowIndex == 0 ? mainSkill : jueXingSkill;
    shownLevel = nowIndex == 1 ? kShenQiLevel : kLevel;
    ShowSkill(skill, shownLevel);
}

template class ZhanChangSkillComponentT<ZhanChangTraits>;
template class ZhanChangSkillComponentT<KuangYeZhanChangTraits>;
