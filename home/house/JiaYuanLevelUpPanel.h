#pragma once
#include <cstdint>

#include "ui/panels/BasePanel.h"

// A level-up notice kept for a later screen: it stores what it is given and draws nothing.
class JiaYuanLevelUpPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanLevelUpPanel)

    void Create(int t, int64_t g, int64_t e) {
        type = t;
        gold = g;
        exp = e;
    }

    int type = 0;
    int64_t gold = 0;
    int64_t exp = 0;
};
