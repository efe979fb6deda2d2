#pragma once
#include "herocraft/recruit/HeroFirstGetPanel.h"

// The new-hero pop-up in the synthesis hall's failure dress: a lesser hero came out.
class HeChengFailPanel : public HeroFirstGetPanel {
public:
    PLAT_COMPONENT(HeChengFailPanel)
};
