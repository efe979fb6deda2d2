#pragma once
#include "platform/script/ScriptEnv.h"

struct lua_State;

namespace plat {

// Scene objects in Lua: a handle is a small userdata holding an ObjRef, so a script never keeps
// an object alive and reading through a handle to a destroyed object is a script error. A
// component handle reads and writes the fields its class declares in Fields(FieldVisitor&)
// (vectors, colours, rects as tables; enums by member name; lists and records read-only); a
// GameObject handle reads "name". A component that is also ScriptMembers adds its own values
// and methods after the declared fields. Used by ScriptEnv only.
class ScriptHandles {
public:
    static void Register(lua_State* L);
    static void PushValue(lua_State* L, const ScriptValue& v);
    static void PushArg(lua_State* L, const ScriptArg& arg); // defined with the JSON conversions
    static ScriptValue ToValue(lua_State* L, int idx);
};

} // namespace plat
