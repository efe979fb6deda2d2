#pragma once
#include "platform/runtime/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace plat {

// A value crossing between C++ and Lua: nil, number, text, flag or an object handle. Whole
// numbers reach Lua as integers, so that "id" .. n reads "id1", not "id1.0".
using ScriptValue = std::variant<std::monostate, double, std::string, bool, ObjRef>;

// A Lua table or function held from C++. Released when destroyed; safe to outlive its env.
class ScriptRef {
public:
    ScriptRef() = default;
    ~ScriptRef() { Release(); }
    ScriptRef(ScriptRef&& o) noexcept;
    ScriptRef& operator=(ScriptRef&& o) noexcept;
    ScriptRef(const ScriptRef&) = delete;
    ScriptRef& operator=(const ScriptRef&) = delete;

    explicit operator bool() const { return ref_ >= 0 && !state_.expired(); }
    void Release();

    struct State; // the Lua state behind an env; opaque outside ScriptEnv.cpp

private:
    friend class ScriptEnv;
    std::weak_ptr<State> state_;
    int ref_ = -1;
};

// An argument of a call into Lua: a ScriptValue, or a JSON value (arrays and objects become
// tables). The JSON value is borrowed for the call.
class ScriptArg {
public:
    ScriptArg(bool b) : value_(b) {} // NOLINT: arguments convert implicitly
    template <class N>
        requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
    ScriptArg(N n) : value_(static_cast<double>(n)) {} // NOLINT
    ScriptArg(const char* s) : value_(std::string(s)) {} // NOLINT
    ScriptArg(std::string_view s) : value_(std::string(s)) {} // NOLINT
    ScriptArg(const std::string& s) : value_(s) {} // NOLINT
    ScriptArg(const Object* o) : value_(o ? ObjRef(o) : ObjRef()) {} // NOLINT
    // Any other pointer has no script form: it would silently pass as the flag true. A class whose
    // objects a script gets is a plat::Object, and they pass as handles.
    template <class T>
        requires(!std::is_convertible_v<T*, const Object*> && !std::is_same_v<std::remove_cv_t<T>, char>)
    ScriptArg(T*) = delete;
    ScriptArg(const ObjRef& r) : value_(r) {} // NOLINT
    ScriptArg(const ScriptValue& v) : value_(v) {} // NOLINT
    ScriptArg(const nlohmann::json& j) : json_(&j) {} // NOLINT

    const ScriptValue& Value() const { return value_; }
    const nlohmann::json* Json() const { return json_; }

private:
    ScriptValue value_;
    const nlohmann::json* json_ = nullptr;
};

struct ScriptResult {
    bool ok = true;
    std::string error; // "chunkname:line: message"
    ScriptValue value; // the first value returned
    explicit operator bool() const { return ok; }
};

// The one Lua 5.4 state of the client. Every error raised in Lua comes back as a failed
// ScriptResult carrying the message with chunk name and line, and is logged; nothing throws.
// Runaway scripts are stopped by an instruction budget per call from C++.
class ScriptEnv {
public:
    static constexpr uint64_t kDefaultInstructionLimit = 200'000'000;
    // The global function the once-a-second tick calls, with the real time as its argument.
    static constexpr std::string_view kTickFunction = "tick";

    ScriptEnv();
    ~ScriptEnv();
    ScriptEnv(const ScriptEnv&) = delete;
    ScriptEnv& operator=(const ScriptEnv&) = delete;

    // The environment shared by the whole client, alive for the whole process.
    static ScriptEnv& Shared();

    ScriptRef Globals();
    ScriptRef NewTable();
    // A table whose reads fall back to the globals while its writes stay in it: each panel's
    // script gets one, so that its variables are its own.
    ScriptRef NewPanelTable();
    void SetMetaTable(const ScriptRef& table, const ScriptRef& meta);

    void SetField(const ScriptRef& table, std::string_view key, const ScriptValue& value);
    void SetField(const ScriptRef& table, std::string_view key, const ScriptRef& tableOrFunction);
    // Reads as Lua reads (a panel table sees the globals). Nil for anything but the ScriptValue kinds.
    ScriptValue GetField(const ScriptRef& table, std::string_view key);
    // Empty when the field holds no function (or no table).
    ScriptRef GetFunction(const ScriptRef& table, std::string_view key);
    // The function set in the table itself; a panel table's globals do not count.
    ScriptRef GetOwnFunction(const ScriptRef& table, std::string_view key);
    ScriptRef GetTable(const ScriptRef& table, std::string_view key);

    // A C++ function callable from Lua. Throwing std::exception raises a Lua error.
    using NativeFunction = std::function<ScriptValue(std::span<const ScriptValue> args)>;
    void SetFunction(const ScriptRef& table, std::string_view key, NativeFunction fn);

    // Runs a text in the globals, or with `env` as its environment (its _ENV).
    ScriptResult Run(std::string_view text, std::string_view chunkName);
    ScriptResult Run(std::string_view text, std::string_view chunkName, const ScriptRef& env);
    // For every script that came from a download: runs only when `signature` is the publisher's
    // Ed25519 signature of the text under `publicKey` (raw bytes). A missing or bad signature is
    // logged and nothing runs.
    ScriptResult RunSignedScript(std::string_view text, std::string_view signature, std::string_view publicKey,
                                 std::string_view chunkName = "chunk");

    ScriptResult Call(const ScriptRef& function);
    ScriptResult Call(const ScriptRef& function, const ScriptArg& arg);
    // Any number of arguments; with `jsonResult` the first result is also converted in full
    // (tables become arrays when their keys are 1..n, objects otherwise).
    ScriptResult CallWith(const ScriptRef& function, std::span<const ScriptArg> args,
                          nlohmann::json* jsonResult = nullptr);

    // Called by the frame with the real time since start-up; calls the global `tick` once a
    // second of real time (a long pause gives one call, not a burst) and lets the collector step.
    void Tick(double realNow);

    void SetInstructionLimit(uint64_t perCall);

    struct Impl;

private:
    std::shared_ptr<ScriptRef::State> state_;
    double lastTick_ = -1;
    bool tickStarted_ = false;
};

} // namespace plat
