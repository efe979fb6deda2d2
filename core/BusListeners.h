#pragma once
#include <utility>
#include <vector>

#include "core/CallBack.h"

// The bus listeners one screen or row adds when it starts, removed together when it is
// destroyed, so that no listener outlives its owner.
class BusListeners {
public:
    ~BusListeners() { RemoveAll(); }
    void Add(int id, const CallBackFunctionWithObject& cb);
    void RemoveAll();

private:
    std::vector<std::pair<int, CallBackFunctionWithObject>> added_;
};

#include "platform/runtime/GameObject.h"

// A callback to a component's method that does nothing once the component is gone (dialogs may
// answer after the row or screen that opened them was destroyed).
template <class T>
CallBackFunctionWithObject RefCallback(T* self, void (T::*method)(const EventParam&)) {
    plat::Ref<T> ref(self);
    return CallBackFunctionWithObject::ForMethod(self, method, [ref, method](const EventParam& p) {
        if (T* t = ref.Get()) (t->*method)(p);
    });
}
