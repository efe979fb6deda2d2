#pragma once
#include "ui/panels/BasePanel.h"

// The event's rules (1154): text and layout are the template's.
class JiZiRulePanel : public BasePanel {
public:
    PLAT_COMPONENT(JiZiRulePanel)
};
