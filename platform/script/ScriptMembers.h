#pragma once
#include "platform/script/ScriptEnv.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

struct lua_State;

namespace plat {

// The arguments of a script's call of a component method, the object itself left out. Made by
// the script handles for the length of one call; do not keep it.
class ScriptMethodArgs {
public:
    ScriptMethodArgs(lua_State* L, int first, size_t count) : L_(L), first_(first), count_(count) {}

    size_t size() const { return count_; }
    // Nil for tables, functions and missing arguments.
    ScriptValue Value(size_t i) const;
    bool IsTable(size_t i) const;
    // A table in full (an array when its keys are 1..n, an object otherwise); any other value as itself.
    nlohmann::json Json(size_t i) const;
    // A function argument held for a later call; empty when the argument is no function.
    ScriptRef Function(size_t i) const;

private:
    lua_State* L_;
    int first_;
    size_t count_;
};

// What a component offers its scripts beyond the fields it declares: a component derives from
// this as well, and a handle consults it for every name that is no declared field.
class ScriptMembers {
public:
    virtual ~ScriptMembers() = default;

    // The read-only value `name` stands for, or nothing when it is none. The value may borrow
    // from the component: it is pushed to the script at once.
    virtual std::optional<ScriptArg> ScriptProperty(std::string_view /*name*/) { return std::nullopt; }
    // Whether `name` is a method, called from scripts as obj:name(...).
    virtual bool HasScriptMethod(std::string_view /*name*/) const { return false; }
    // Runs a method HasScriptMethod named. Throwing std::exception raises a script error at the
    // caller's line.
    virtual ScriptValue CallScriptMethod(std::string_view /*name*/, const ScriptMethodArgs& /*args*/) { return {}; }
};

} // namespace plat
