#pragma once
#include <cstdint>

// One enemy slot of a campaign level, dungeon or tower floor; the table holding the slots fills it.
struct StaticEnemyConfigVo {
    int32_t pos = 0;
    int32_t enemyHeroId = 0;
    int32_t enemyLevel = 0;
};

struct StaticEnemyHeroVo {
    int32_t pos = 0;
    int32_t heroId = 0;
    int32_t enemyParam = 0;
};
