#pragma once
#include "ui/panels/BasePanel.h"

// The paradise's rules page (420): all its content is the template's.
class LeYuanRulePanel : public BasePanel {
public:
    PLAT_COMPONENT(LeYuanRulePanel)
};
