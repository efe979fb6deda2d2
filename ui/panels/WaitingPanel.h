#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/Tween.h"

// The main scene's waiting overlay: its animation starts only when a wait lasts over half a
// second, and it never stays longer than five.
class WaitingPanel : public plat::Component {
public:
    PLAT_COMPONENT(WaitingPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Show();
    void ShowAnim(const EventParam& = {});
    void Hide(const EventParam& = {});

    plat::Ref<plat::Tween> tw;
};
