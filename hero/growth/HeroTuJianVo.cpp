/*
 * Searches the six slots; asking for 0 finds an empty one.
 */
#include "hero/growth/HeroTuJianVo.h"

#include <algorithm>

bool HeroTuJianVo::HasHero(int32_t index) const {
    return std::find(heroIndex.begin(), heroIndex.end(), index) != heroIndex.end();
}
