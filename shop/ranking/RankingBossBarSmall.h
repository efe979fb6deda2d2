#pragma once
#include "ui/lists/SelfScrollBar.h"

// A drag-list cell for small boss boards; it does only what the base cell does.
class RankingBossBarSmall : public SelfScrollBar {
public:
    PLAT_COMPONENT(RankingBossBarSmall)
};
