#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/EventHandler.h"
#include "platform/widgets/UIEventReceiver.h"

// A button of the demo scene: a click runs the handlers its template lists.
class DemoButton : public plat::Component, public plat::UIEventReceiver {
public:
    PLAT_COMPONENT(DemoButton)

    plat::HandlerList onClick;

    void Fields(plat::FieldVisitor& v) override;
    void OnUIClick() override;
};
