#include "platform/script/ScriptEnv.h"

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Log.h"
#include "platform/script/ScriptHandles.h"
#include "platform/script/ScriptMembers.h"

#include <lua.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace plat {

struct ScriptRef::State {
    lua_State* L = nullptr;
    uint64_t limit = ScriptEnv::kDefaultInstructionLimit;
    uint64_t used = 0;
    int depth = 0;         // entries from C++ in progress (a native function may call back in)
    bool stopping = false; // over budget: the hook now fires on every instruction
    std::weak_ptr<State> self; // for references made where only the lua_State is at hand
};

namespace {

using State = ScriptRef::State;
constexpr int kHookStep = 1000;
constexpr int kMaxJsonDepth = 100;
const char* const kNativeMeta = "plat.NativeFunction";

State* StateOf(lua_State* L) { return *static_cast<State**>(lua_getextraspace(L)); }

void CountHook(lua_State* L, lua_Debug*) {
    State* s = StateOf(L);
    s->used += s->stopping ? 1 : kHookStep;
    if (s->used <= s->limit) return;
    if (!s->stopping) {
        // Every instruction from now on raises, so that a pcall inside the script cannot swallow
        // the stop and loop on.
        s->stopping = true;
        lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
    }
    luaL_error(L, "script stopped: instruction limit reached (endless loop?)");
}

// One call from C++ into Lua: the budget counts from the outermost one.
class Entry {
public:
    explicit Entry(State& s) : s_(s) {
        if (s_.depth++ > 0) return;
        s_.used = 0;
        if (s_.stopping) {
            s_.stopping = false;
            lua_sethook(s_.L, CountHook, LUA_MASKCOUNT, kHookStep);
        }
    }
    ~Entry() { --s_.depth; }

private:
    State& s_;
};

int Panic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    Log::Error(std::string("script state panic: ") + (msg ? msg : "?"));
    std::abort();
}

std::string ErrorText(lua_State* L, int idx) {
    if (const char* s = lua_tostring(L, idx)) return s;
    return std::string("(error object is a ") + luaL_typename(L, idx) + " value)";
}

void PushJson(lua_State* L, const nlohmann::json& j, int depth) {
    if (depth > kMaxJsonDepth || !lua_checkstack(L, 4)) {
        lua_pushnil(L);
        return;
    }
    switch (j.type()) {
    case nlohmann::json::value_t::boolean: lua_pushboolean(L, j.get<bool>()); break;
    case nlohmann::json::value_t::number_integer: lua_pushinteger(L, j.get<int64_t>()); break;
    case nlohmann::json::value_t::number_unsigned: {
        uint64_t u = j.get<uint64_t>();
        if (u <= uint64_t(INT64_MAX)) lua_pushinteger(L, lua_Integer(u));
        else lua_pushnumber(L, double(u));
        break;
    }
    case nlohmann::json::value_t::number_float: lua_pushnumber(L, j.get<double>()); break;
    case nlohmann::json::value_t::string: {
        const auto& s = j.get_ref<const std::string&>();
        lua_pushlstring(L, s.data(), s.size());
        break;
    }
    case nlohmann::json::value_t::array: {
        lua_createtable(L, int(j.size()), 0);
        lua_Integer i = 1;
        for (const auto& e : j) {
            PushJson(L, e, depth + 1);
            lua_rawseti(L, -2, i++);
        }
        break;
    }
    case nlohmann::json::value_t::object:
        lua_createtable(L, 0, int(j.size()));
        for (auto it = j.begin(); it != j.end(); ++it) {
            lua_pushlstring(L, it.key().data(), it.key().size());
            PushJson(L, it.value(), depth + 1);
            lua_rawset(L, -3);
        }
        break;
    default: lua_pushnil(L); break;
    }
}

nlohmann::json ToJson(lua_State* L, int idx, int depth) {
    idx = lua_absindex(L, idx);
    switch (lua_type(L, idx)) {
    case LUA_TBOOLEAN: return bool(lua_toboolean(L, idx));
    case LUA_TNUMBER:
        if (lua_isinteger(L, idx)) return int64_t(lua_tointeger(L, idx));
        return lua_tonumber(L, idx);
    case LUA_TSTRING: {
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return std::string(s, n);
    }
    case LUA_TTABLE: break;
    default: return nullptr;
    }
    if (depth > kMaxJsonDepth || !lua_checkstack(L, 4)) return nullptr; // also ends self-referencing tables
    const lua_Unsigned len = lua_rawlen(L, idx);
    bool isArray = true;
    lua_Unsigned count = 0;
    lua_pushnil(L);
    while (lua_next(L, idx)) {
        ++count;
        if (!lua_isinteger(L, -2) || lua_tointeger(L, -2) < 1 || lua_Unsigned(lua_tointeger(L, -2)) > len)
            isArray = false;
        lua_pop(L, 1);
    }
    if (isArray && count == len && len > 0) {
        nlohmann::json arr = nlohmann::json::array();
        for (lua_Unsigned i = 1; i <= len; ++i) {
            lua_rawgeti(L, idx, lua_Integer(i));
            arr.push_back(ToJson(L, -1, depth + 1));
            lua_pop(L, 1);
        }
        return arr;
    }
    nlohmann::json obj = nlohmann::json::object();
    lua_pushnil(L);
    while (lua_next(L, idx)) {
        int kt = lua_type(L, -2);
        if (kt == LUA_TSTRING || kt == LUA_TNUMBER) {
            lua_pushvalue(L, -2); // tolstring on the key itself would confuse lua_next
            std::string key = lua_tostring(L, -1);
            lua_pop(L, 1);
            obj[key] = ToJson(L, -1, depth + 1);
        }
        lua_pop(L, 1);
    }
    return obj;
}

int NativeGc(lua_State* L) {
    auto* fn = static_cast<ScriptEnv::NativeFunction*>(luaL_checkudata(L, 1, kNativeMeta));
    fn->~function();
    return 0;
}

int NativeTrampoline(lua_State* L) {
    auto* fn = static_cast<ScriptEnv::NativeFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    bool failed = false;
    {
        std::vector<ScriptValue> args;
        for (int i = 1, n = lua_gettop(L); i <= n; ++i) args.push_back(ScriptHandles::ToValue(L, i));
        try {
            ScriptHandles::PushValue(L, (*fn)(args));
        } catch (const std::exception& e) {
            luaL_where(L, 1);
            lua_pushstring(L, e.what());
            lua_concat(L, 2);
            failed = true;
        }
    }
    // Raised only once every C++ object above is gone: lua_error does not unwind C++ frames.
    if (failed) return lua_error(L);
    return 1;
}

int GetThunk(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

} // namespace

// ScriptRef

ScriptRef::ScriptRef(ScriptRef&& o) noexcept : state_(std::move(o.state_)), ref_(o.ref_) { o.ref_ = -1; }

ScriptRef& ScriptRef::operator=(ScriptRef&& o) noexcept {
    if (this != &o) {
        Release();
        state_ = std::move(o.state_);
        ref_ = o.ref_;
        o.ref_ = -1;
    }
    return *this;
}

void ScriptRef::Release() {
    if (ref_ >= 0)
        if (auto s = state_.lock()) luaL_unref(s->L, LUA_REGISTRYINDEX, ref_);
    ref_ = -1;
    state_.reset();
}

// ScriptEnv

struct ScriptEnv::Impl {
    // Pops the value on top of the stack into a new reference.
    static ScriptRef Take(ScriptEnv& env) { return Take(env.state_->L); }
    static ScriptRef Take(lua_State* L) {
        ScriptRef r;
        r.state_ = StateOf(L)->self;
        r.ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
        return r;
    }
    // Pushes the referenced value; false (nothing pushed) for an empty or foreign reference.
    static bool Push(ScriptEnv& env, const ScriptRef& r) {
        if (r.ref_ < 0 || r.state_.lock() != env.state_) return false;
        lua_rawgeti(env.state_->L, LUA_REGISTRYINDEX, r.ref_);
        return true;
    }
    static bool PushTable(ScriptEnv& env, const ScriptRef& r, std::string_view what) {
        if (!Push(env, r)) {
            Log::Error("script: " + std::string(what) + " on an empty table reference");
            return false;
        }
        if (!lua_istable(env.state_->L, -1)) {
            lua_pop(env.state_->L, 1);
            Log::Error("script: " + std::string(what) + " on a value that is no table");
            return false;
        }
        return true;
    }
    // Runs the function under the stack's `nargs` arguments, leaving one result on success.
    static ScriptResult ProtectedCall(ScriptEnv& env, int nargs, nlohmann::json* jsonResult) {
        lua_State* L = env.state_->L;
        ScriptResult r;
        int status;
        {
            Entry entry(*env.state_);
            status = lua_pcall(L, nargs, 1, 0);
        }
        if (status != LUA_OK) {
            r.ok = false;
            r.error = ErrorText(L, -1);
            lua_pop(L, 1);
            Log::Error("script error: " + r.error);
            return r;
        }
        r.value = ScriptHandles::ToValue(L, -1);
        if (jsonResult) *jsonResult = ToJson(L, -1, 0);
        lua_pop(L, 1);
        return r;
    }
    // Reads table[key] as Lua reads, under protection (a metamethod may raise); leaves the value
    // on the stack when it answers true.
    static bool PushGet(ScriptEnv& env, const ScriptRef& table, std::string_view key) {
        lua_State* L = env.state_->L;
        lua_pushcfunction(L, GetThunk);
        if (!PushTable(env, table, "get field")) {
            lua_pop(L, 1);
            return false;
        }
        lua_pushlstring(L, key.data(), key.size());
        if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
            Log::Error("script error reading " + std::string(key) + ": " + ErrorText(L, -1));
            lua_pop(L, 1);
            return false;
        }
        return true;
    }
    static ScriptRef Get(ScriptEnv& env, const ScriptRef& table, std::string_view key, int wantType) {
        if (!PushGet(env, table, key)) return {};
        if (lua_type(env.state_->L, -1) != wantType) {
            lua_pop(env.state_->L, 1);
            return {};
        }
        return Take(env);
    }
};

ScriptEnv::ScriptEnv() : state_(std::make_shared<State>()) {
    lua_State* L = luaL_newstate();
    if (!L) {
        Log::Error("script state cannot be created");
        std::abort();
    }
    state_->L = L;
    state_->self = state_;
    *static_cast<State**>(lua_getextraspace(L)) = state_.get();
    lua_atpanic(L, Panic);
    luaL_openlibs(L);
    lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookStep);
    luaL_newmetatable(L, kNativeMeta);
    lua_pushcfunction(L, NativeGc);
    lua_setfield(L, -2, "__gc");
    lua_pop(L, 1);
    ScriptHandles::Register(L);
}

ScriptEnv::~ScriptEnv() {
    lua_State* L = state_->L;
    state_.reset(); // references outliving the env now see it gone
    lua_close(L);
}

ScriptEnv& ScriptEnv::Shared() {
    static ScriptEnv env;
    return env;
}

void ScriptEnv::SetInstructionLimit(uint64_t perCall) { state_->limit = perCall; }

ScriptRef ScriptEnv::Globals() {
    lua_pushglobaltable(state_->L);
    return Impl::Take(*this);
}

ScriptRef ScriptEnv::NewTable() {
    lua_newtable(state_->L);
    return Impl::Take(*this);
}

ScriptRef ScriptEnv::NewPanelTable() {
    lua_State* L = state_->L;
    lua_newtable(L);
    lua_newtable(L);
    lua_pushglobaltable(L);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    return Impl::Take(*this);
}

void ScriptEnv::SetMetaTable(const ScriptRef& table, const ScriptRef& meta) {
    lua_State* L = state_->L;
    if (!Impl::PushTable(*this, table, "set meta table")) return;
    if (meta) {
        if (!Impl::PushTable(*this, meta, "set meta table")) {
            lua_pop(L, 1);
            return;
        }
    } else {
        lua_pushnil(L);
    }
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

void ScriptEnv::SetField(const ScriptRef& table, std::string_view key, const ScriptValue& value) {
    lua_State* L = state_->L;
    if (!Impl::PushTable(*this, table, "set field")) return;
    lua_pushlstring(L, key.data(), key.size());
    ScriptHandles::PushValue(L, value);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void ScriptEnv::SetField(const ScriptRef& table, std::string_view key, const ScriptRef& value) {
    lua_State* L = state_->L;
    if (!Impl::PushTable(*this, table, "set field")) return;
    lua_pushlstring(L, key.data(), key.size());
    if (!Impl::Push(*this, value)) lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

ScriptValue ScriptEnv::GetField(const ScriptRef& table, std::string_view key) {
    if (!Impl::PushGet(*this, table, key)) return {};
    ScriptValue v = ScriptHandles::ToValue(state_->L, -1);
    lua_pop(state_->L, 1);
    return v;
}

ScriptRef ScriptEnv::GetFunction(const ScriptRef& table, std::string_view key) {
    return Impl::Get(*this, table, key, LUA_TFUNCTION);
}

ScriptRef ScriptEnv::GetOwnFunction(const ScriptRef& table, std::string_view key) {
    lua_State* L = state_->L;
    if (!Impl::PushTable(*this, table, "get own function")) return {};
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return {};
    }
    return Impl::Take(*this);
}

ScriptRef ScriptEnv::GetTable(const ScriptRef& table, std::string_view key) {
    return Impl::Get(*this, table, key, LUA_TTABLE);
}

void ScriptEnv::SetFunction(const ScriptRef& table, std::string_view key, NativeFunction fn) {
    lua_State* L = state_->L;
    if (!Impl::PushTable(*this, table, "set function")) return;
    lua_pushlstring(L, key.data(), key.size());
    void* mem = lua_newuserdatauv(L, sizeof(NativeFunction), 0);
    new (mem) NativeFunction(std::move(fn));
    luaL_setmetatable(L, kNativeMeta);
    lua_pushcclosure(L, NativeTrampoline, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

ScriptResult ScriptEnv::Run(std::string_view text, std::string_view chunkName) {
    return Run(text, chunkName, ScriptRef());
}

ScriptResult ScriptEnv::Run(std::string_view text, std::string_view chunkName, const ScriptRef& env) {
    lua_State* L = state_->L;
    // "=" keeps the name as given in messages ("chunk:3: ..."); "t" refuses precompiled chunks,
    // which the VM does not check and which could crash it.
    const std::string name = "=" + std::string(chunkName);
    if (luaL_loadbufferx(L, text.data(), text.size(), name.c_str(), "t") != LUA_OK) {
        ScriptResult r{false, ErrorText(L, -1), {}};
        lua_pop(L, 1);
        Log::Error("script error: " + r.error);
        return r;
    }
    if (env) {
        if (!Impl::PushTable(*this, env, "run")) {
            lua_pop(L, 1);
            return ScriptResult{false, "the environment of " + std::string(chunkName) + " is no table", {}};
        }
        lua_setupvalue(L, -2, 1); // a main chunk's only upvalue is its _ENV
    }
    return Impl::ProtectedCall(*this, 0, nullptr);
}

ScriptResult ScriptEnv::RunSignedScript(std::string_view text, std::string_view signature,
                                        std::string_view publicKey, std::string_view chunkName) {
    if (!Crypto::Ed25519Verify(publicKey, text, signature)) {
        std::string why = publicKey.size() != 32 ? "no valid publisher key is set"
                          : signature.empty()    ? "it carries no signature"
                                                 : "its signature does not match";
        std::string msg = "script refused, " + why + ": " + std::string(chunkName);
        Log::Error(msg);
        return ScriptResult{false, msg, {}};
    }
    return Run(text, chunkName);
}

ScriptResult ScriptEnv::Call(const ScriptRef& function) { return CallWith(function, {}); }

ScriptResult ScriptEnv::Call(const ScriptRef& function, const ScriptArg& arg) {
    return CallWith(function, std::span<const ScriptArg>(&arg, 1));
}

ScriptResult ScriptEnv::CallWith(const ScriptRef& function, std::span<const ScriptArg> args,
                                 nlohmann::json* jsonResult) {
    lua_State* L = state_->L;
    const bool pushed = Impl::Push(*this, function);
    if (!pushed || !lua_isfunction(L, -1)) {
        if (pushed) lua_pop(L, 1);
        Log::Error("script: call of something that is no function");
        return ScriptResult{false, "no function", {}};
    }
    if (!lua_checkstack(L, int(args.size()) + 4)) {
        lua_pop(L, 1);
        Log::Error("script: too many arguments");
        return ScriptResult{false, "too many arguments", {}};
    }
    for (const auto& a : args) ScriptHandles::PushArg(L, a);
    return Impl::ProtectedCall(*this, int(args.size()), jsonResult);
}

void ScriptEnv::Tick(double realNow) {
    if (!tickStarted_) {
        tickStarted_ = true;
        lastTick_ = realNow;
        return;
    }
    if (realNow - lastTick_ < 1.0) return;
    lastTick_ += 1.0;
    if (realNow - lastTick_ >= 1.0) lastTick_ = realNow;
    lua_gc(state_->L, LUA_GCSTEP, 0);
    ScriptRef fn = GetFunction(Globals(), kTickFunction);
    if (fn) Call(fn, realNow);
}

void ScriptHandles::PushArg(lua_State* L, const ScriptArg& arg) {
    if (arg.Json()) PushJson(L, *arg.Json(), 0);
    else PushValue(L, arg.Value());
}

// ScriptMethodArgs

ScriptValue ScriptMethodArgs::Value(size_t i) const {
    if (i >= count_) return {};
    return ScriptHandles::ToValue(L_, first_ + int(i));
}

bool ScriptMethodArgs::IsTable(size_t i) const { return i < count_ && lua_istable(L_, first_ + int(i)); }

nlohmann::json ScriptMethodArgs::Json(size_t i) const {
    if (i >= count_) return nullptr;
    return ToJson(L_, first_ + int(i), 0);
}

ScriptRef ScriptMethodArgs::Function(size_t i) const {
    if (i >= count_ || !lua_isfunction(L_, first_ + int(i))) return {};
    lua_pushvalue(L_, first_ + int(i));
    return ScriptEnv::Impl::Take(L_);
}

} // namespace plat
