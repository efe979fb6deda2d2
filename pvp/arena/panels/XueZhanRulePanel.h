#pragma once
#include "ui/panels/BasePanel.h"

// The blood arena's rules page (panel 1042): fixed text; its closing is announced so the screen
// beneath can take the focus back.
class XueZhanRulePanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanRulePanel)

protected:
    void OnDestroyed() override;
};
