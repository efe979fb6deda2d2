/*
 * Bridges scene objects and Lua through one metatable: a handle is a userdata holding an ObjRef,
 * and a read, write or method call resolves it afresh with Get(), so no raw object pointer is kept
 * between accesses. Reads try the component's declared fields first, converted by PushField, and
 * then its ScriptMembers, where a method comes back as a closure over MethodCall. Writes pass
 * through Assign and reach declared fields only. PushValue and ToValue carry single values between
 * the two sides. Register must run on a Lua state before handles are pushed there, because the
 * metatable is found by name.
 */
#include "platform/script/ScriptHandles.h"

#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/ScriptMembers.h"

#include <lua.hpp>

#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace plat {
namespace {

const char* const kHandleMeta = "plat.Handle";
// Each nested list or record costs one level, counted from 0 at the field a script reads; a value
// at level 33 becomes nil, which also ends a structure that contains itself.
constexpr int kMaxDepth = 32;

struct Collector : FieldVisitor {
    std::vector<FieldInfo> fields;
    void Visit(const FieldInfo& f) override { fields.push_back(f); }
};

// Built anew for each access. The entries point into the component, so they must not outlive it.
// The move is needed because returning a member of a local would otherwise copy the vector.
std::vector<FieldInfo> FieldsOf(Component& c) {
    Collector col;
    c.Fields(col);
    return std::move(col.fields);
}

// The result points into `fields`, so the caller keeps that vector alive while using it. With
// duplicate names the first declared wins.
const FieldInfo* FindField(const std::vector<FieldInfo>& fields, const char* name) {
    for (const auto& f : fields)
        if (std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

// Every push makes a new userdata, even for the same object. HandleEq therefore makes == compare
// the references, but as table keys two such handles stay distinct, since Lua looks up keys by raw
// equality.
void PushHandle(lua_State* L, const ObjRef& ref) {
    void* mem = lua_newuserdatauv(L, sizeof(ObjRef), 0);
    new (mem) ObjRef(ref); // trivially destructible: no __gc needed
    luaL_setmetatable(L, kHandleMeta);
}

// Vectors, colours and rects travel as tables of their named float parts.
template <class T>
struct Part {
    const char* name;
    float T::*member;
};
// Declared without a body, so that using PushParts or AssignParts with a type that has no part
// list fails to compile.
template <class T>
struct Parts;
template <>
struct Parts<Vec2> {
    static constexpr Part<Vec2> list[] = {{"x", &Vec2::x}, {"y", &Vec2::y}};
};
template <>
struct Parts<Vec3> {
    static constexpr Part<Vec3> list[] = {{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}};
};
template <>
struct Parts<Vec4> {
    static constexpr Part<Vec4> list[] = {{"x", &Vec4::x}, {"y", &Vec4::y}, {"z", &Vec4::z}, {"w", &Vec4::w}};
};
template <>
struct Parts<Color> {
    static constexpr Part<Color> list[] = {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
};
template <>
struct Parts<Rect> {
    static constexpr Part<Rect> list[] = {
        {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}};
};

// T must match the field's kind, as the pointer carries no type. The table is a copy: obj.pos.x =
// 5 changes only that table, and a script has to assign a table back to the field to move
// anything.
template <class T>
void PushParts(lua_State* L, const void* ptr) {
    const T& v = *static_cast<const T*>(ptr);
    lua_createtable(L, 0, int(std::size(Parts<T>::list)));
    for (const auto& p : Parts<T>::list) {
        lua_pushnumber(L, v.*p.member);
        lua_setfield(L, -2, p.name);
    }
}

bool ReadNumber(lua_State* L, int idx, double& out) {
    // Tests the type first because lua_tonumber would also convert a string such as "5".
    if (lua_type(L, idx) != LUA_TNUMBER) return false;
    out = lua_tonumber(L, idx);
    return true;
}

// Fills the parts a table holds; the others keep their value. Nothing changes on a mismatch.
template <class T>
bool AssignParts(lua_State* L, int idx, void* ptr) {
    if (!lua_istable(L, idx)) return false;
    // Works on a copy so that a late mismatch loses nothing: on (1, 2), {x = 5} gives (5, 2),
    // while {x = 5, y = "no"} sets x in the copy, fails at y and leaves (1, 2). Names outside the
    // part list are ignored.
    T t = *static_cast<T*>(ptr);
    for (const auto& p : Parts<T>::list) {
        lua_pushstring(L, p.name);
        // The name is already pushed here, so idx must be an absolute index; a negative one would
        // now mean another slot. The raw read runs no metamethod of the script's table.
        lua_rawget(L, idx);
        double v = 0;
        const bool present = !lua_isnil(L, -1);
        const bool ok = !present || ReadNumber(L, -1, v);
        lua_pop(L, 1);
        if (!ok) return false;
        if (present) t.*p.member = float(v);
    }
    *static_cast<T*>(ptr) = t;
    return true;
}

void PushField(lua_State* L, const FieldInfo& f, int depth);

void PushFieldsTable(lua_State* L, const std::vector<FieldInfo>& fields, int depth) {
    lua_createtable(L, 0, int(fields.size()));
    for (const auto& f : fields) {
        PushField(L, f, depth + 1);
        lua_setfield(L, -2, f.name);
    }
}

void PushField(lua_State* L, const FieldInfo& f, int depth) {
    // Four slots cover the deepest branch below, a curve with its list, key table and number;
    // nested values check again for themselves. lua_checkstack reports failure instead of raising
    // an error, so the callers' vectors are still destroyed normally.
    if (depth > kMaxDepth || !lua_checkstack(L, 4)) {
        lua_pushnil(L);
        return;
    }
    switch (f.kind) {
    case FieldKind::Bool: lua_pushboolean(L, *static_cast<bool*>(f.ptr)); break;
    case FieldKind::Int: lua_pushinteger(L, *static_cast<int*>(f.ptr)); break;
    case FieldKind::Float: lua_pushnumber(L, *static_cast<float*>(f.ptr)); break;
    case FieldKind::Double: lua_pushnumber(L, *static_cast<double*>(f.ptr)); break;
    case FieldKind::String:
    case FieldKind::Asset: {
        const auto& s = *static_cast<std::string*>(f.ptr);
        lua_pushlstring(L, s.data(), s.size());
        break;
    }
    case FieldKind::Enum: {
        int v = *static_cast<int*>(f.ptr);
        // A value without a member name is still readable, as its number.
        const char* name = f.enumInfo ? f.enumInfo->NameOf(v) : nullptr;
        if (name) lua_pushstring(L, name);
        else lua_pushinteger(L, v);
        break;
    }
    case FieldKind::Vec2: PushParts<Vec2>(L, f.ptr); break;
    case FieldKind::Vec3: PushParts<Vec3>(L, f.ptr); break;
    case FieldKind::Vec4: PushParts<Vec4>(L, f.ptr); break;
    case FieldKind::Color: PushParts<Color>(L, f.ptr); break;
    case FieldKind::Rect: PushParts<Rect>(L, f.ptr); break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: ScriptHandles::PushValue(L, *static_cast<ObjRef*>(f.ptr)); break;
    case FieldKind::List: {
        // A list field without accessors reads as an empty table. Lua counts from 1, so element 0
        // lands at index 1.
        size_t n = f.list ? f.list->size(f.ptr) : 0;
        lua_createtable(L, int(n), 0);
        for (size_t i = 0; i < n; ++i) {
            PushField(L, f.list->element(f.ptr, i, f), depth + 1);
            lua_rawseti(L, -2, lua_Integer(i + 1));
        }
        break;
    }
    case FieldKind::Record:
        // The depth goes on unchanged because PushFieldsTable adds the level itself; the list
        // branch above adds its own.
        if (f.record) PushFieldsTable(L, CollectFields(f.ptr, *f.record), depth);
        else lua_pushnil(L);
        break;
    case FieldKind::Curve: {
        // A list of keys, each { time, value, inSlope, outSlope }.
        const auto& keys = static_cast<const Curve*>(f.ptr)->Keys();
        lua_createtable(L, int(keys.size()), 0);
        for (size_t i = 0; i < keys.size(); ++i) {
            lua_createtable(L, 0, 4);
            lua_pushnumber(L, keys[i].time);
            lua_setfield(L, -2, "time");
            lua_pushnumber(L, keys[i].value);
            lua_setfield(L, -2, "value");
            lua_pushnumber(L, keys[i].inSlope);
            lua_setfield(L, -2, "inSlope");
            lua_pushnumber(L, keys[i].outSlope);
            lua_setfield(L, -2, "outSlope");
            lua_rawseti(L, -2, lua_Integer(i + 1));
        }
        break;
    }
    }
}

// Writes the Lua value at idx into the field; on a mismatch leaves the field and says why.
bool Assign(lua_State* L, int idx, const FieldInfo& f, std::string& why) {
    double d = 0;
    // Leaving the switch with break means a wrong Lua type and gets the general message at the
    // end; branches that return false have already set a more exact reason. Every failure must
    // fill `why`, since HandleNewIndex looks at that text and not at the result.
    switch (f.kind) {
    case FieldKind::Bool:
        if (!lua_isboolean(L, idx)) break;
        *static_cast<bool*>(f.ptr) = lua_toboolean(L, idx);
        return true;
    case FieldKind::Int:
    case FieldKind::Enum:
        // A string is looked up as a member name; a number goes on to the whole-number path below,
        // shared with Int.
        if (f.kind == FieldKind::Enum && lua_type(L, idx) == LUA_TSTRING && f.enumInfo) {
            int v;
            if (!f.enumInfo->ValueOf(lua_tostring(L, idx), v)) {
                why = std::string("no member ") + lua_tostring(L, idx) + " for field " + f.name;
                return false;
            }
            *static_cast<int*>(f.ptr) = v;
            return true;
        }
        // 2.0 is taken and 2.5 refused. NaN fails the floor comparison and infinity the range
        // test. The range must be checked before the cast, as converting a double that does not
        // fit an int is undefined.
        if (!ReadNumber(L, idx, d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) break;
        *static_cast<int*>(f.ptr) = int(d);
        return true;
    case FieldKind::Float:
        if (!ReadNumber(L, idx, d)) break;
        *static_cast<float*>(f.ptr) = float(d);
        return true;
    case FieldKind::Double:
        if (!ReadNumber(L, idx, d)) break;
        *static_cast<double*>(f.ptr) = d;
        return true;
    case FieldKind::String:
    case FieldKind::Asset: {
        if (lua_type(L, idx) != LUA_TSTRING) break;
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        static_cast<std::string*>(f.ptr)->assign(s, n);
        return true;
    }
    case FieldKind::Vec2:
        if (!AssignParts<Vec2>(L, idx, f.ptr)) break;
        return true;
    case FieldKind::Vec3:
        if (!AssignParts<Vec3>(L, idx, f.ptr)) break;
        return true;
    case FieldKind::Vec4:
        if (!AssignParts<Vec4>(L, idx, f.ptr)) break;
        return true;
    case FieldKind::Color:
        if (!AssignParts<Color>(L, idx, f.ptr)) break;
        return true;
    case FieldKind::Rect:
        if (!AssignParts<Rect>(L, idx, f.ptr)) break;
        return true;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
        auto& ref = *static_cast<ObjRef*>(f.ptr);
        // Nil clears the reference. This has to come before the handle test, which would reject
        // nil as a wrong type.
        if (lua_isnil(L, idx)) {
            ref.Reset();
            return true;
        }
        auto* h = static_cast<ObjRef*>(luaL_testudata(L, idx, kHandleMeta));
        if (!h) break;
        Object* o = h->Get();
        // A handle to a destroyed object gives a null `o`, which fits neither kind. A component
        // field also needs its refType to accept the object.
        bool fits = f.kind == FieldKind::ObjectRef ? dynamic_cast<GameObject*>(o) != nullptr
                                                   : (o && f.refType && f.refType->accepts(o));
        if (!fits) {
            why = std::string("field ") + f.name + " wants a live " +
                  (f.kind == FieldKind::ObjectRef ? "GameObject" : (f.refType ? f.refType->typeName : "component"));
            return false;
        }
        ref = *h;
        return true;
    }
    case FieldKind::List:
    case FieldKind::Record:
    case FieldKind::Curve: why = std::string("field ") + f.name + " is read-only from scripts"; return false;
    }
    why = std::string("field ") + f.name + " cannot take a " + luaL_typename(L, idx);
    return false;
}

// Accepts null, so messages and tostring work on dead handles too. A component without a
// GameObject gets empty brackets.
std::string Describe(Object* o) {
    if (!o) return "gone object";
    if (auto* go = dynamic_cast<GameObject*>(o)) return "GameObject(" + go->name() + ")";
    if (auto* c = dynamic_cast<Component*>(o))
        return std::string(c->TypeName()) + "(" + (c->gameObject() ? c->gameObject()->name() : "") + ")";
    return "object";
}

// The metamethods below push their error message while C++ objects are alive and raise it only
// after those are gone: lua_error jumps over C++ destructors.
int RaiseWithPosition(lua_State* L) {
    luaL_where(L, 1);
    lua_insert(L, -2);
    lua_concat(L, 2);
    return lua_error(L);
}

// A component method read through a handle: called as obj:Name(...), the handle comes first.
int MethodCall(lua_State* L) {
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    auto* ref = static_cast<ObjRef*>(luaL_testudata(L, 1, kHandleMeta));
    bool failed = false;
    {
        std::string why;
        Object* o = ref ? ref->Get() : nullptr;
        auto* members = dynamic_cast<ScriptMembers*>(o);
        if (!ref) {
            why = std::string(name) + " wants the object as its first argument (call it with ':')";
        } else if (!o) {
            why = std::string("calling ") + name + " through a handle to a destroyed object";
        } else if (!members || !members->HasScriptMethod(name)) {
            why = std::string("no method ") + name + " on " + Describe(o);
        } else {
            try {
                // For obj:f(1, 2) the stack holds three values, so the arguments start at slot 2
                // and count 2. The count cannot go below zero: a call without arguments has no
                // handle in slot 1 and was turned down above.
                ScriptValue result = members->CallScriptMethod(name, ScriptMethodArgs(L, 2, size_t(lua_gettop(L) - 1)));
                ScriptHandles::PushValue(L, result);
            } catch (const std::exception& e) {
                why = e.what();
            }
        }
        if (!why.empty()) {
            // Lua copies the text, so `why` can be destroyed at the closing brace before the error
            // is raised.
            lua_pushstring(L, why.c_str());
            failed = true;
        }
    }
    if (failed) return RaiseWithPosition(L);
    return 1;
}

// After the declared fields: the component's own values and methods, if it offers any.
void PushMember(lua_State* L, Component& c, const char* key) {
    auto* members = dynamic_cast<ScriptMembers*>(&c);
    if (!members) {
        lua_pushnil(L);
    } else if (members->HasScriptMethod(key)) {
        lua_pushstring(L, key);
        lua_pushcclosure(L, MethodCall, 1);
    } else if (auto value = members->ScriptProperty(key)) {
        ScriptHandles::PushArg(L, *value);
    } else {
        lua_pushnil(L);
    }
}

int HandleIndex(lua_State* L) {
    // These checks raise Lua errors themselves, so they stand before any C++ object with a
    // destructor. The key stays valid throughout because its string remains in slot 2.
    auto* ref = static_cast<ObjRef*>(luaL_checkudata(L, 1, kHandleMeta));
    const char* key = luaL_checkstring(L, 2);
    bool failed = false;
    {
        Object* o = ref->Get();
        if (!o) {
            lua_pushfstring(L, "reading %s through a handle to a destroyed object", key);
            failed = true;
        } else if (auto* go = dynamic_cast<GameObject*>(o)) {
            if (std::strcmp(key, "name") == 0) lua_pushstring(L, go->name().c_str());
            else lua_pushnil(L);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            auto fields = FieldsOf(*c);
            if (const FieldInfo* f = FindField(fields, key)) PushField(L, *f, 0);
            else PushMember(L, *c, key);
        } else {
            // An unknown name reads as nil, whereas writing one is an error in HandleNewIndex.
            lua_pushnil(L);
        }
    }
    if (failed) return RaiseWithPosition(L);
    return 1;
}

int HandleNewIndex(lua_State* L) {
    auto* ref = static_cast<ObjRef*>(luaL_checkudata(L, 1, kHandleMeta));
    const char* key = luaL_checkstring(L, 2);
    bool failed = false;
    {
        Object* o = ref->Get();
        auto* c = dynamic_cast<Component*>(o);
        std::string why;
        if (!o) {
            why = std::string("writing ") + key + " through a handle to a destroyed object";
        } else if (!c) {
            why = std::string("cannot set ") + key + " on " + Describe(o);
        } else {
            auto fields = FieldsOf(*c);
            const FieldInfo* f = FindField(fields, key);
            auto* members = dynamic_cast<ScriptMembers*>(c);
            if (f) Assign(L, 3, *f, why);
            else if (members && (members->HasScriptMethod(key) || members->ScriptProperty(key)))
                why = std::string(key) + " of " + c->TypeName() + " is read-only from scripts";
            else why = std::string("no field ") + key + " on " + c->TypeName();
        }
        if (!why.empty()) {
            lua_pushstring(L, why.c_str());
            failed = true;
        }
    }
    if (failed) return RaiseWithPosition(L);
    return 0;
}

// The tests matter because Lua also calls __eq when the other operand is a userdata of a different
// kind; that compares as unequal.
int HandleEq(lua_State* L) {
    auto* a = static_cast<ObjRef*>(luaL_testudata(L, 1, kHandleMeta));
    auto* b = static_cast<ObjRef*>(luaL_testudata(L, 2, kHandleMeta));
    lua_pushboolean(L, a && b && *a == *b);
    return 1;
}

int HandleToString(lua_State* L) {
    auto* ref = static_cast<ObjRef*>(luaL_checkudata(L, 1, kHandleMeta));
    {
        std::string text = Describe(ref->Get());
        lua_pushlstring(L, text.data(), text.size());
    }
    return 1;
}

} // namespace

void ScriptHandles::Register(lua_State* L) {
    // Leaves the metatable on the stack, new or already registered, so the pop below balances both
    // cases and a repeated call just sets the same functions again.
    luaL_newmetatable(L, kHandleMeta);
    const luaL_Reg methods[] = {{"__index", HandleIndex},
                                {"__newindex", HandleNewIndex},
                                {"__eq", HandleEq},
                                {"__tostring", HandleToString},
                                {nullptr, nullptr}};
    luaL_setfuncs(L, methods, 0);
    lua_pop(L, 1);
}

void ScriptHandles::PushValue(lua_State* L, const ScriptValue& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        // 3.0 becomes the integer 3, while 2.5 stays a float. The bound lies just under 2^63, so
        // the cast cannot overflow; 1e19, infinity and NaN fail the test and stay floats.
        if (std::floor(*d) == *d && std::fabs(*d) < 9.2e18) lua_pushinteger(L, lua_Integer(*d));
        else lua_pushnumber(L, *d);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        lua_pushlstring(L, s->data(), s->size());
    } else if (const auto* b = std::get_if<bool>(&v)) {
        lua_pushboolean(L, *b);
    } else if (const auto* r = std::get_if<ObjRef>(&v); r && r->Alive()) {
        PushHandle(L, *r);
    } else {
        lua_pushnil(L);
    }
}

// Strings are copied with their length, so zero bytes survive and the result does not depend on
// the Lua stack. Integers become doubles, exact up to 2^53. A handle is returned even when its
// object is gone.
ScriptValue ScriptHandles::ToValue(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
    case LUA_TNUMBER: return lua_tonumber(L, idx);
    case LUA_TBOOLEAN: return bool(lua_toboolean(L, idx));
    case LUA_TSTRING: {
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return std::string(s, n);
    }
    case LUA_TUSERDATA:
        if (auto* r = static_cast<ObjRef*>(luaL_testudata(L, idx, kHandleMeta))) return *r;
        return {};
    default: return {};
    }
}

} // namespace plat
