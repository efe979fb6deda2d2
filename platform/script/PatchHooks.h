#pragma once
#include "platform/script/ScriptEnv.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Script replacements of C++ methods, keyed "Class.Method". A script fills a slot with
//     PatchHook("BasePanel.OnClick", function(self, name) ... end)
// and empties it with PatchHook("BasePanel.OnClick", nil). The framework's dispatch points ask
// Has(key) before running a C++ body; when a slot is filled they call it instead, with the object
// and the arguments (numbers, texts, flags, JSON values, object handles).
// Each overload has a slot of its own: the one without parameters keeps "Class.Method", one that
// takes parameters adds their types, "SetPanel.Show(EventParam)", so a patch of a screen's
// redraw leaves the panel manager's "SetPanel.Show" (which only activates it) alone.
class PatchHooks {
public:
    static constexpr std::string_view kFillFunction = "PatchHook";

    // Defines the global PatchHook in `env`.
    explicit PatchHooks(ScriptEnv& env);
    ~PatchHooks();
    PatchHooks(const PatchHooks&) = delete;
    PatchHooks& operator=(const PatchHooks&) = delete;

    // The registry over ScriptEnv::Shared(); create it at start-up, before any script runs.
    static PatchHooks& Shared();
    // The shared registry once any of its slots has been filled, else nullptr: the test every
    // dispatch point makes first.
    static PatchHooks* Active() { return active_; }

    // One pointer test while no slot was ever filled.
    bool Has(std::string_view key) const { return slots_ != nullptr && HasSlot(key); }
    // A failed call is logged with the script's chunk name and line; with `jsonResult` the
    // function's first result is converted in full.
    ScriptResult Call(std::string_view key, std::initializer_list<ScriptArg> args,
                      nlohmann::json* jsonResult = nullptr);

    // For a method that returns a value: the slot's first result when it is a T (text, number,
    // flag or handle), else nothing. A failed call or a result of another kind is logged, and
    // the caller then runs its own body, so a broken patch never yields a made-up value.
    template <class T>
    std::optional<T> CallFor(std::string_view key, std::initializer_list<ScriptArg> args) {
        ScriptResult result = Call(key, args);
        if (!result.ok) return std::nullopt;
        if (T* value = std::get_if<T>(&result.value)) return std::move(*value);
        LogWrongKind(key);
        return std::nullopt;
    }

    void Clear(std::string_view key);

private:
    struct Slots;
    static void LogWrongKind(std::string_view key);
    bool HasSlot(std::string_view key) const;
    void Changed(const std::string& key, bool filled);

    ScriptEnv& env_;
    ScriptRef table_; // the Lua side: key -> function
    std::unique_ptr<Slots> slots_;
    std::shared_ptr<PatchHooks*> self_;
    bool shared_ = false;
    static inline PatchHooks* active_ = nullptr;
};

} // namespace plat

// Lets a script replace the rest of a void method: when its slot is filled the script runs and
// the method returns.
#define PATCH_HOOK(key, ...)                                                                   \
    do {                                                                                       \
        if (auto* plat_hooks_ = ::plat::PatchHooks::Active(); plat_hooks_ && plat_hooks_->Has(key)) { \
            plat_hooks_->Call(key, {__VA_ARGS__});                                             \
            return;                                                                            \
        }                                                                                      \
    } while (0)

// The same for a method returning a T (a ScriptValue kind: std::string, double, bool, ObjRef):
// when its slot is filled and the script returns a T, the method returns that; otherwise the
// body runs.
#define PATCH_HOOK_RETURN(T, key, ...)                                                          \
    do {                                                                                       \
        if (auto* plat_hooks_ = ::plat::PatchHooks::Active(); plat_hooks_ && plat_hooks_->Has(key)) { \
            if (auto plat_result_ = plat_hooks_->CallFor<T>(key, {__VA_ARGS__})) return std::move(*plat_result_); \
        }                                                                                      \
    } while (0)
