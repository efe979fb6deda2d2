#pragma once
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

// A callback that compares equal to another when both call the same method on the same target,
// as listener lists and schedulers need ("remove this listener" with a freshly made callback).
template <class... Args>
class CallBack {
public:
    CallBack() = default;

    template <class T>
    CallBack(T* target, void (T::*method)(Args...)) : target_(target), kind_(Kind::Member) {
        static_assert(sizeof(method) <= sizeof(key_), "member pointer too large");
        std::memcpy(key_.data(), &method, sizeof(method));
        fn_ = std::make_shared<const std::function<void(Args...)>>(
            [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); });
    }

    // A free function: equal to another of the same function.
    explicit CallBack(void (*f)(Args...)) : target_(nullptr), kind_(Kind::Free) {
        std::memcpy(key_.data(), &f, sizeof(f));
        fn_ = std::make_shared<const std::function<void(Args...)>>(f);
    }

    // Any callable with an explicit identity (target, key): two made with the same pair are equal.
    static CallBack Keyed(const void* target, std::uintptr_t key, std::function<void(Args...)> fn) {
        CallBack c;
        c.target_ = target;
        c.kind_ = Kind::Keyed;
        std::memcpy(c.key_.data(), &key, sizeof(key));
        c.fn_ = std::make_shared<const std::function<void(Args...)>>(std::move(fn));
        return c;
    }

    // Any callable that stands for target's method: equal to CallBack(target, method), so that
    // two made for different methods of one target are two listeners, not one.
    template <class T>
    static CallBack ForMethod(T* target, void (T::*method)(Args...), std::function<void(Args...)> fn) {
        CallBack c(target, method);
        c.fn_ = std::make_shared<const std::function<void(Args...)>>(std::move(fn));
        return c;
    }

    void operator()(Args... a) const {
        if (fn_ && *fn_) (*fn_)(std::forward<Args>(a)...);
    }
    explicit operator bool() const { return bool(fn_); }
    bool operator==(const CallBack& o) const { return target_ == o.target_ && kind_ == o.kind_ && key_ == o.key_ && bool(fn_) == bool(o.fn_); }
    const void* target() const { return target_; }

private:
    // The kind keeps a key from ever matching a member pointer's bytes.
    enum class Kind : unsigned char { None, Member, Free, Keyed };
    const void* target_ = nullptr;
    Kind kind_ = Kind::None;
    std::array<unsigned char, 16> key_{};
    // Shared, so that copying a callback (snapshots, dispatch) never allocates and a callback
    // that removes itself while running stays alive until it returns.
    std::shared_ptr<const std::function<void(Args...)>> fn_;
};

// The argument of bus events and delayed calls ("object param"): server messages travel as
// `const nlohmann::json*`, local events as whatever their raiser passes.
using EventParam = std::any;

using CallBackFunctionWithObject = CallBack<const EventParam&>;
using CallBackFunction = CallBack<const EventParam&, int>;
using CallBackFunctionWithInt = CallBack<int>;
using TimeLineCall = CallBack<const EventParam&>;
using CallFunction = CallBack<>;
