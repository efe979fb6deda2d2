#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class UISpriteAnimation;
}

// Keeps its object hidden for a while after it is made, then shows it with its frame animation
// from the first frame. The wait runs once, while the object is hidden.
class DelayShowAnim : public plat::Component {
public:
    PLAT_COMPONENT(DelayShowAnim)

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void OnDestroyed() override;

    void Show();

    plat::Ref<plat::UISpriteAnimation> anim;
    float delay = 0;

private:
    void OnDelay(const EventParam&) { Show(); }
};
