/*
 * Passes native callbacks to the installed sink, at once or through the main queue.
 */
#include "platform/device/NativeBridge.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

namespace plat {

NativeBridge::NativeBridge() : self_(std::make_shared<const NativeBridge*>(this)) {}

NativeBridge::~NativeBridge() = default;

void NativeBridge::Deliver(const NativeCallback& callback) const {
    if (!sink_) {
        Log::Error("Native callback " + callback.objectName + "." + callback.method +
                   " dropped: no receiver installed");
        return;
    }
    sink_(callback);
}

void NativeBridge::DeliverLater(NativeCallback callback) const {
    // The queued task holds only a weak reference to the token, which dies with the bridge, so
    // lock() fails instead of reaching a destroyed object.
    std::weak_ptr<const NativeBridge*> alive = self_;
    MainQueue::Instance().Post([alive, callback = std::move(callback)] {
        if (const auto self = alive.lock()) (*self)->Deliver(callback);
    });
}

} // namespace plat
