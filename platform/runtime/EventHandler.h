#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Object.h"

namespace plat {

// One entry of a handler list (a tween's finish list, a widget's event list). A template names
// a component and one of its methods registered with Messages; code adds a callback bound to an
// owner object. Either way a handler whose target or owner is gone is skipped, never called.
struct EventHandler {
    Ref<Component> target; // with method: from a template
    std::string method;
    std::function<void()> callback; // from code; not a declared field, so clones leave it out
    ObjRef owner;                   // callback skipped once this is gone (null: not bound)

    static EventHandler Call(std::function<void()> fn, ObjRef boundTo = {}) {
        EventHandler h;
        h.callback = std::move(fn);
        h.owner = boundTo;
        return h;
    }
    static EventHandler Method(Component* c, std::string name) {
        EventHandler h;
        h.target = Ref<Component>(c);
        h.method = std::move(name);
        return h;
    }

    // Runs the handler; false when it had nothing live to call.
    bool Invoke() const;

    void Fields(FieldVisitor& v) {
        v.Field("target", target);
        v.Field("method", method);
    }
};

using HandlerList = std::vector<EventHandler>;

// Calls every handler in order. Works on a copy, so a handler may change the list it is in.
void InvokeHandlers(const HandlerList& list);

} // namespace plat
