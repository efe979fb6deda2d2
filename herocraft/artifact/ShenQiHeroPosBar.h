#pragma once
#include "battle/lineup/BuZhenHeroPosBar.h"

// A filter tab of the artifact and awakening lists (-1 all, 0, 1, 3, 4 one `zhongzu` each, -2
// an empty spacer): drawn and tapped as the line-up editor's tabs are.
class ShenQiHeroPosBar : public BuZhenHeroPosBar {
public:
    PLAT_COMPONENT(ShenQiHeroPosBar)

    static constexpr const char* kTemplate = "UI/ShenQiPanel/ShenQiHeroPosBar";
    static constexpr const char* kEmptyTemplate = "UI/ShenQiPanel/ShenQiHeroPosBarEmpty";
    // The filter values in their order along the strip.
    static constexpr int kTabs[] = {-2, -1, 0, 1, 3, 4, -2};
};
