#pragma once
#include <functional>
#include <utility>

// The part of a hook that does not depend on its signature.
class HookBase {
protected:
    // An empty slot read while the features register means that a later phase, or a later
    // feature of the same phase, fills it: the reader would keep the empty slot for good. Then
    // this throws std::logic_error; outside a registration run it returns and the slot reads as
    // empty. `how` is "called", "tested" or "copied"; `slot` names the hook's signature.
    static void CheckEmptyRead(const char* how, const char* slot);
};

template <class Sig>
class Hook;

// A slot of a hooks struct: what a lower layer calls into an upper one, filled by the upper
// layer's registration. At the call sites it is a std::function (assign a callable or nullptr,
// copy it, test it, call it, hand it where a std::function is taken); in addition an empty slot
// read during a registration run fails loudly (see HookBase::CheckEmptyRead).
//
// `Current()` reads the slot without that check, for a filler that chains onto what an earlier
// filler left there (empty being the normal first link) or that fills only an empty slot.
template <class R, class... Args>
class Hook<R(Args...)> : private HookBase {
    // Any callable std::function takes, but not a Hook: that is copied or moved.
    template <class F>
    using Callable = std::enable_if_t<std::conjunction_v<std::negation<std::is_same<std::decay_t<F>, Hook>>,
                                                         std::is_constructible<std::function<R(Args...)>, F&&>>>;

public:
    using Function = std::function<R(Args...)>;

    Hook() noexcept = default;
    Hook(std::nullptr_t) noexcept {}
    template <class F, class = Callable<F>>
    Hook(F&& f) : fn_(std::forward<F>(f)) {}
    Hook(const Hook& other) : fn_(other.Read("copied")) {}
    Hook(Hook&& other) noexcept = default;

    Hook& operator=(const Hook& other) {
        fn_ = other.Read("copied");
        return *this;
    }
    Hook& operator=(Hook&& other) noexcept = default;
    Hook& operator=(std::nullptr_t) noexcept {
        fn_ = nullptr;
        return *this;
    }
    template <class F, class = Callable<F>>
    Hook& operator=(F&& f) {
        fn_ = std::forward<F>(f);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(Read("tested")); }
    // Empty outside a run: throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const { return Read("called")(std::forward<Args>(args)...); }

    // Handing the slot to a std::function parameter or `=`-initialized variable. Without these
    // std::function would wrap the Hook itself, and an empty slot would turn into a std::function
    // that tests true; one per kind of object, so that each wins over std::function's constructor
    // from any callable. That constructor still wins in `std::function<Sig> f(hook)` and
    // `f = hook`: keep such a variable a Hook.
    operator const Function&() const& { return Read("copied"); }
    operator const Function&() & { return Read("copied"); }
    operator Function() && {
        Read("copied");
        return std::move(fn_);
    }

    const Function& Current() const noexcept { return fn_; }

private:
    const Function& Read(const char* how) const {
        if (!fn_) CheckEmptyRead(how, __PRETTY_FUNCTION__);
        return fn_;
    }

    Function fn_;
};
