#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/Component.h"

namespace plat {
class GameObject;
}

namespace tapbind {
using Body = std::function<void(plat::Component& owner, plat::GameObject* tapped)>;
void Bind(const plat::Component* owner, plat::GameObject* button, std::string method, Body body);
} // namespace tapbind

// Makes `handler` the button's tap (replacing the one it had) as the dispatch point
// "<owner's class>.<method>": while a script fills that slot, the script gets the owner and the
// tapped object and the handler does not run. A tap after the owner is gone does nothing, so the
// handler may use the owner freely. The handler takes (C&, GameObject*), (C&), (GameObject*) or
// nothing; a member function of C is one of the first two. A missing button is left alone.
template <class C, class F>
void BindTap(C* owner, plat::GameObject* button, std::string method, F handler) {
    static_assert(std::is_base_of_v<plat::Component, C>, "a tap belongs to a component");
    tapbind::Bind(owner, button, std::move(method),
                  [h = std::move(handler)](plat::Component& o, plat::GameObject* go) mutable {
                      C& c = static_cast<C&>(o);
                      if constexpr (std::is_invocable_v<F&, C&, plat::GameObject*>) std::invoke(h, c, go);
                      else if constexpr (std::is_invocable_v<F&, C&>) std::invoke(h, c);
                      else if constexpr (std::is_invocable_v<F&, plat::GameObject*>) std::invoke(h, go);
                      else std::invoke(h);
                  });
}

// Takes the button's tap away (a button that shows but does nothing now).
void UnbindTap(plat::GameObject* button);
