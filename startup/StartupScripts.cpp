#include "startup/StartupScripts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/script/ScriptArgs.h"
#include "platform/script/ScriptEnv.h"
#include "startup/MapDataString.h"
#include "startup/ResPool.h"
#include "startup/ResloadPool.h"

namespace {

using plat::ScriptArgs;
using plat::ScriptValue;

// The pools scripts made, by the number their script object holds. Left alive at exit on
// purpose: the script state frees its pools from its finalizers as it closes, after every
// ordinary static is gone.
std::map<int64_t, std::unique_ptr<ResPool>>& ScriptPools() {
    static auto* pools = new std::map<int64_t, std::unique_ptr<ResPool>>();
    return *pools;
}

// The pool number at args[0]; 0 (no pool) for anything else.
int64_t IdOf(ScriptArgs args) {
    const auto* id = args.empty() ? nullptr : std::get_if<double>(&args[0]);
    return id && *id >= 1 && *id < 9e15 ? int64_t(*id) : 0;
}

ResPool& PoolOf(ScriptArgs args) {
    auto it = ScriptPools().find(IdOf(args));
    if (it == ScriptPools().end()) throw std::runtime_error("ResPool: no such pool");
    return *it->second;
}

ResloadPool& ResloadPoolInstance() {
    if (!ResloadPool::instance) throw std::runtime_error("ResloadPool: there is none before the root object is made");
    return *ResloadPool::instance;
}

// Runs with the native functions as its own variables. A pool's script object holds only its
// number and frees the C++ pool when it is collected. What a pool keeps must cross to C++ and
// back (handles, numbers, texts, flags): a table would come back as nil, so it is refused.
constexpr const char* kGlue = R"lua(
local New, Free, GetObject, PushObject, NewObject, Clear, Index =
    New, Free, GetObject, PushObject, NewObject, Clear, Index
local function Keepable(obj)
  local t = type(obj)
  if t == "table" or t == "function" or t == "thread" then
    error("ResPool keeps scene objects, numbers, texts and flags, not a " .. t, 3)
  end
end
local ResPool = {}
function ResPool.New()
  local id = New()
  local pool = {}
  function pool:GetObject() return GetObject(id) end
  function pool:PushObject(obj) Keepable(obj) PushObject(id, obj) end
  function pool:NewObject() return NewObject(id) end
  function pool:Clear() Clear(id) end
  return setmetatable(pool, {
    __index = function(_, key) if key == "index" then return Index(id) end end,
    __gc = function() Free(id) end,
  })
end
_G.ResPool = ResPool

local Load, ClearRes = Load, ClearRes
_G.ResloadPool = { instance = {
  Load = function(_, url) return Load(url) end,
  ClearRes = function() ClearRes() end,
} }
)lua";

} // namespace

void BindStartupScripts() {
    static bool bound = false;
    if (bound) return;
    bound = true;
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    plat::ScriptRef natives = env.NewPanelTable();
    env.SetFunction(natives, "New", [](ScriptArgs) -> ScriptValue {
        static int64_t last = 0;
        ScriptPools()[++last] = std::make_unique<ResPool>();
        return double(last);
    });
    env.SetFunction(natives, "Free", [](ScriptArgs args) -> ScriptValue {
        ScriptPools().erase(IdOf(args));
        return {};
    });
    env.SetFunction(natives, "GetObject", [](ScriptArgs args) -> ScriptValue {
        std::any obj = PoolOf(args).GetObject();
        const auto* value = std::any_cast<ScriptValue>(&obj);
        return value ? *value : ScriptValue();
    });
    env.SetFunction(natives, "PushObject", [](ScriptArgs args) -> ScriptValue {
        PoolOf(args).PushObject(args.size() > 1 ? args[1] : ScriptValue());
        return {};
    });
    env.SetFunction(natives, "NewObject", [](ScriptArgs args) -> ScriptValue {
        std::any obj = PoolOf(args).NewObject();
        const auto* value = std::any_cast<ScriptValue>(&obj);
        return value ? *value : ScriptValue();
    });
    env.SetFunction(natives, "Clear", [](ScriptArgs args) -> ScriptValue {
        PoolOf(args).Clear();
        return {};
    });
    env.SetFunction(natives, "Index", [](ScriptArgs args) -> ScriptValue { return double(PoolOf(args).index); });
    // A script gets an asset as its stored bytes (a text asset's text), or nil for a path that
    // found nothing.
    env.SetFunction(natives, "Load", [](ScriptArgs args) -> ScriptValue {
        AssetPtr asset = ResloadPoolInstance().Load(plat::TextArg(args, 0));
        return asset ? ScriptValue(asset->data) : ScriptValue();
    });
    env.SetFunction(natives, "ClearRes", [](ScriptArgs) -> ScriptValue {
        ResloadPoolInstance().ClearRes();
        return {};
    });
    env.Run(kGlue, "StartupScripts", natives);

    plat::ScriptRef names = env.NewTable();
    env.SetField(names, "strMapRoad", std::string(MapDataString::strMapRoad));
    env.SetField(names, "strRoadPointData", std::string(MapDataString::strRoadPointData));
    env.SetField(names, "strBuildData", std::string(MapDataString::strBuildData));
    env.SetField(names, "strBuildRectData", std::string(MapDataString::strBuildRectData));
    env.SetField(env.Globals(), "MapDataString", names);
}
