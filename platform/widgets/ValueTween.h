#pragma once
#include <cmath>

#include "platform/widgets/Tween.h"

namespace plat {

// A tween between two values of one property: the subclass says how to read and write it.
template <class T>
class ValueTween : public Tween {
public:
    T from{};
    T to{};

    void Fields(FieldVisitor& v) override {
        Tween::Fields(v);
        v.Field("from", from);
        v.Field("to", to);
    }

    virtual T value() const = 0;
    virtual void SetValue(T v) = 0;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool) override {
        if constexpr (std::is_same_v<T, int>) SetValue(int(std::lrint(from * (1 - f) + to * f)));
        else SetValue(from * (1 - f) + to * f);
    }

    // Begin for a tween class D: from the current value to `target`.
    template <class D>
    static D* BeginValue(GameObject* go, float duration, T target) {
        D* t = BeginOn<D>(go, duration);
        t->from = t->value();
        t->to = target;
        t->EndBegin();
        return t;
    }
};

} // namespace plat
