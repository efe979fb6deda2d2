#include "platform/script/PatchHooks.h"

#include "platform/runtime/Log.h"

#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace plat {
namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Runs with its own environment; only PatchHook itself reaches the globals.
constexpr std::string_view kPrelude = R"(
local slots, changed = slots, changed
_G.PatchHook = function(key, fn)
  if type(key) ~= "string" or not key:find(".", 1, true) then
    error("PatchHook wants a \"Class.Method\" name", 2)
  end
  if fn ~= nil and type(fn) ~= "function" then
    error("PatchHook wants a function or nil for " .. key, 2)
  end
  slots[key] = fn
  changed(key, fn ~= nil)
end
)";

} // namespace

struct PatchHooks::Slots {
    std::unordered_map<std::string, ScriptRef, TextHash, std::equal_to<>> byKey;
};

PatchHooks::PatchHooks(ScriptEnv& env)
    : env_(env), table_(env.NewTable()), self_(std::make_shared<PatchHooks*>(this)) {
    ScriptRef scope = env_.NewPanelTable();
    env_.SetField(scope, "slots", table_);
    // The env may outlive this registry; a late PatchHook call then fails instead of landing here.
    env_.SetFunction(scope, "changed", [self = self_](std::span<const ScriptValue> args) -> ScriptValue {
        if (!*self) throw std::runtime_error("the patch hook registry is gone");
        const auto* key = args.size() >= 2 ? std::get_if<std::string>(&args[0]) : nullptr;
        const auto* filled = args.size() >= 2 ? std::get_if<bool>(&args[1]) : nullptr;
        if (!key || !filled) throw std::runtime_error("bad patch hook change");
        (*self)->Changed(*key, *filled);
        return {};
    });
    if (!env_.Run(kPrelude, "PatchHooks", scope)) Log::Error("patch hooks could not be set up");
}

PatchHooks::~PatchHooks() {
    *self_ = nullptr;
    if (active_ == this) active_ = nullptr;
}

PatchHooks& PatchHooks::Shared() {
    static PatchHooks hooks(ScriptEnv::Shared());
    hooks.shared_ = true;
    return hooks;
}

bool PatchHooks::HasSlot(std::string_view key) const { return slots_->byKey.find(key) != slots_->byKey.end(); }

void PatchHooks::Changed(const std::string& key, bool filled) {
    if (!filled) {
        if (slots_) slots_->byKey.erase(key);
        return;
    }
    ScriptRef fn = env_.GetFunction(table_, key);
    if (!fn) return;
    if (!slots_) slots_ = std::make_unique<Slots>();
    slots_->byKey.insert_or_assign(key, std::move(fn));
    if (shared_) active_ = this;
    Log::Info("patch hook filled: " + key);
}

void PatchHooks::LogWrongKind(std::string_view key) {
    Log::Error("patch hook " + std::string(key) + " returned a value of the wrong kind; the method's own body runs");
}

void PatchHooks::Clear(std::string_view key) {
    if (!slots_) return;
    env_.SetField(table_, key, ScriptValue{});
    Changed(std::string(key), false);
}

ScriptResult PatchHooks::Call(std::string_view key, std::initializer_list<ScriptArg> args,
                              nlohmann::json* jsonResult) {
    if (!slots_) return ScriptResult{false, "no patch hook " + std::string(key), {}};
    auto it = slots_->byKey.find(key);
    if (it == slots_->byKey.end()) return ScriptResult{false, "no patch hook " + std::string(key), {}};
    return env_.CallWith(it->second, std::span<const ScriptArg>(args.begin(), args.size()), jsonResult);
}

} // namespace plat
