#pragma once
#include "ui/panels/BasePanel.h"

// The maze's rules (309); everything it shows is in its template.
class YuanZhengInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengInfoPanel)
};
