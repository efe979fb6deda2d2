/*
 * Turns changes of the enabled flag into paired life-step calls and passes a component's tasks to
 * its owner's runtime.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Task.h"

namespace plat {

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->IsLive() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without a live, active owner only the flag changes, and no life step runs here.
    if (!owner_ || !owner_->IsLive() || !owner_->activeInHierarchy() || pendingDestroy_) return;
    if (on) {
        if (!onEnabled_) {
            // Set before the call, so an OnEnabled that disables its own component still gets the
            // matching OnDisabled.
            onEnabled_ = true;
            OnEnabled();
        }
        owner_->runtime()->QueueStart(this);
    } else if (onEnabled_) {
        onEnabled_ = false;
        OnDisabled();
    }
}

void Component::StartTask(Task task) {
    Runtime* rt = owner_ ? owner_->runtime() : nullptr;
    if (!rt) {
        Log::Error(std::string("StartTask on ") + TypeName() + " that is not part of a live object");
        return;
    }
    rt->StartTask(this, std::move(task));
}

} // namespace plat
