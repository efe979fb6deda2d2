#include "ui/widgets/BindTap.h"

#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UIEventListener.h"

namespace tapbind {

namespace {

// The one place a tap looks for its script: the owner's class names the slot at tap time, so a
// row class that binds in its base class still has a slot of its own.
bool RunPatch(const plat::Component& owner, const std::string& method, plat::GameObject* tapped) {
    plat::PatchHooks* hooks = plat::PatchHooks::Active();
    if (!hooks) return false;
    const std::string key = std::string(owner.TypeName()) + "." + method;
    if (!hooks->Has(key)) return false;
    const plat::Object* self = &owner;
    const plat::Object* go = tapped;
    hooks->Call(key, {self, go});
    return true;
}

} // namespace

void Bind(const plat::Component* owner, plat::GameObject* button, std::string method, Body body) {
    if (!button || !owner) return;
    plat::Ref<plat::Component> self(owner);
    plat::UIEventListener::Get(button)->onClick = [self, method = std::move(method),
                                                   body = std::move(body)](plat::GameObject* go) {
        plat::Component* c = self.Get();
        if (!c || RunPatch(*c, method, go)) return;
        body(*c, go);
    };
}

} // namespace tapbind

void UnbindTap(plat::GameObject* button) {
    if (button) plat::UIEventListener::Get(button)->onClick = nullptr;
}
