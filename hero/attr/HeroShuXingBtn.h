#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UIEventReceiver.h"

// An attribute widget that explains itself while held: the description panel (311) opens at
// the widget on press and closes on release.
class HeroShuXingBtn : public plat::Component, public plat::UIEventReceiver {
public:
    PLAT_COMPONENT(HeroShuXingBtn)

    void Fields(plat::FieldVisitor& v) override;
    void OnPress(bool select);
    void OnUIPress(bool pressed) override { OnPress(pressed); }

    int type = 0; // description type 1..15
};
