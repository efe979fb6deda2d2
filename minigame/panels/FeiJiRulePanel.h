#pragma once
#include "ui/panels/BasePanel.h"

// The rules (1931): a page of text from its template, closed by its background.
class FeiJiRulePanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiRulePanel)
};
