#pragma once
#include <functional>

#include "platform/runtime/Component.h"

// A tutorial tip placed on a button. Whether it shows is the tutorial's rule, which the campaign
// feature installs in `checkRule`; until then no tip shows. A click on a shown tip marks its id
// seen (client side) and raises the open-system event with the id.
class GuideTipPanel : public plat::Component {
public:
    PLAT_COMPONENT(GuideTipPanel)

    void Fields(plat::FieldVisitor& v) override;

    // Shows or hides the tip by the rule; true when it is shown.
    bool CheckActive();
    // Nothing unless the tip shows; otherwise marks the id seen, hides the tip, raises 1081.
    void ClickTip();
    // Shows or hides the tip's object and keeps `active` in step.
    void SetShown(bool shown);

    int id = 0;
    bool active = false;

    static std::function<bool(const GuideTipPanel&)> checkRule;
};
