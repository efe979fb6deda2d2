/*
 * Runs a handler's callback or, failing that, its named method through Messages.
 */
#include "platform/runtime/EventHandler.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Messages.h"

namespace plat {

bool EventHandler::Invoke() const {
    // A callback takes precedence: when one is set, target and method are never looked at, even if
    // its owner is gone.
    if (callback) {
        if (!owner.IsNull() && !owner.Alive()) return false;
        callback();
        return true;
    }
    if (method.empty()) return false;
    Component* c = target.Get();
    // A component awaiting destruction can still be reached, hence the second test.
    if (!c || c->IsDestroying()) return false;
    if (!Messages::Invoke(c, method, std::string())) {
        Log::Error(std::string("Handler: ") + c->TypeName() + " has no method " + method);
        return false;
    }
    return true;
}

void InvokeHandlers(const HandlerList& list) {
    if (list.empty()) return;
    const HandlerList copy = list;
    for (auto& h : copy) h.Invoke();
}

} // namespace plat
