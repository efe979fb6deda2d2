#pragma once
#include "ui/panels/BasePanel.h"

// The achievement explanation (panel 222): a plain panel, its text in the template.
class AchievementInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(AchievementInfoPanel)
};
