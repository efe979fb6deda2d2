#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenPosition;
}

// A small slide-out that templates carry: a tap slides it out for at most two seconds.
class ShiFaLv100 : public plat::Component {
public:
    PLAT_COMPONENT(ShiFaLv100)
    static constexpr float kOutTime = 2;

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* go = nullptr);
    void TimeLineCall(const EventParam& obj = {});

    plat::Ref<plat::GameObject> btnShiFa;
    plat::Ref<plat::TweenPosition> tw;
    bool bl = false;

protected:
    void Start() override;
    void OnDestroyed() override;
};
