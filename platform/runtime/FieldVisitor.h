#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace plat {

class Component;
class Curve;
class GameObject;
class FieldVisitor;

// What a declared field holds. One declaration per field (Component::Fields) drives template
// reading, cloning of live objects and script handles.
enum class FieldKind : uint8_t {
    Bool, Int, Float, Double, String, Asset, Vec2, Vec3, Vec4, Color, Rect,
    Enum,          // an int-sized enum; names in FieldInfo::enumInfo
    ObjectRef,     // Ref<GameObject> (an ObjRef)
    ComponentRef,  // Ref<T> of a component type; FieldInfo::refType checks and names the type
    List,          // std::vector of any field kind; FieldInfo::list
    Record,        // a struct with its own Fields(FieldVisitor&); FieldInfo::record
    Curve,         // a plat::Curve (tween easing)
};

struct EnumInfo {
    const char* const* names;
    const int* values;
    size_t count;
    // The member name of a value, or nullptr.
    const char* NameOf(int value) const;
    // The value of a member name; false when unknown.
    bool ValueOf(const char* name, int& out) const;
};

struct RefTypeInfo {
    const char* typeName;
    bool (*accepts)(const Object*); // is the object a component of the declared type?
};

struct FieldInfo;

struct ListOps {
    size_t (*size)(const void* list);
    void (*resize)(void* list, size_t n);
    // Describes element i (name is the list's name).
    FieldInfo (*element)(void* list, size_t i, const FieldInfo& listField);
};

struct RecordOps {
    void (*visit)(void* record, FieldVisitor& v);
};

struct FieldInfo {
    const char* name = "";
    FieldKind kind = FieldKind::Int;
    void* ptr = nullptr;
    const EnumInfo* enumInfo = nullptr;   // Enum, or the element of a list of enums
    const RefTypeInfo* refType = nullptr; // ComponentRef, or the element of a list of them
    const ListOps* list = nullptr;        // List
    FieldKind elementKind = FieldKind::Int;       // List
    const RecordOps* record = nullptr;            // Record, or the element of a list of records
    const ListOps* elementList = nullptr;         // unused for now: lists of lists are not declared
};

template <class T>
struct RecordTraits {
    static void Visit(void* p, FieldVisitor& v) { static_cast<T*>(p)->Fields(v); }
    static constexpr RecordOps ops{&Visit};
};

// Declares the fields of a component or record. Overloads pick the kind from the member's type.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const FieldInfo& field) = 0;

    void Field(const char* n, bool& v) { Visit(Make(n, FieldKind::Bool, &v)); }
    void Field(const char* n, int& v) { Visit(Make(n, FieldKind::Int, &v)); }
    void Field(const char* n, float& v) { Visit(Make(n, FieldKind::Float, &v)); }
    void Field(const char* n, double& v) { Visit(Make(n, FieldKind::Double, &v)); }
    void Field(const char* n, std::string& v) { Visit(Make(n, FieldKind::String, &v)); }
    void AssetField(const char* n, std::string& v) { Visit(Make(n, FieldKind::Asset, &v)); }
    void Field(const char* n, Vec2& v) { Visit(Make(n, FieldKind::Vec2, &v)); }
    void Field(const char* n, Vec3& v) { Visit(Make(n, FieldKind::Vec3, &v)); }
    void Field(const char* n, Vec4& v) { Visit(Make(n, FieldKind::Vec4, &v)); }
    void Field(const char* n, Color& v) { Visit(Make(n, FieldKind::Color, &v)); }
    void Field(const char* n, Rect& v) { Visit(Make(n, FieldKind::Rect, &v)); }
    void Field(const char* n, Ref<GameObject>& v) { Visit(Make(n, FieldKind::ObjectRef, &v.Untyped())); }
    void Field(const char* n, Curve& v) { Visit(Make(n, FieldKind::Curve, &v)); }

    template <class E>
        requires std::is_enum_v<E>
    void Field(const char* n, E& v, const EnumInfo& info) {
        static_assert(sizeof(E) == sizeof(int), "enum fields are int-sized");
        FieldInfo f = Make(n, FieldKind::Enum, &v);
        f.enumInfo = &info;
        Visit(f);
    }

    // An enum declared without names (an element of a list of enums) travels as an int.
    template <class E>
        requires std::is_enum_v<E>
    void Field(const char* n, E& v) {
        static_assert(sizeof(E) == sizeof(int), "enum fields are int-sized");
        Visit(Make(n, FieldKind::Int, &v));
    }

    template <class T>
        requires std::is_base_of_v<Component, T>
    void Field(const char* n, Ref<T>& v) {
        FieldInfo f = Make(n, FieldKind::ComponentRef, &v.Untyped());
        f.refType = &RefTypeOf<T>();
        Visit(f);
    }

    template <class R>
        requires requires(R r, FieldVisitor& fv) { r.Fields(fv); }
    void Field(const char* n, R& v) {
        FieldInfo f = Make(n, FieldKind::Record, &v);
        f.record = &RecordTraits<R>::ops;
        Visit(f);
    }

    template <class T>
    void Field(const char* n, std::vector<T>& v, const EnumInfo* enumInfo = nullptr) {
        FieldInfo f = Make(n, FieldKind::List, &v);
        f.list = &ListTraits<T>::ops;
        FieldInfo probe = ListTraits<T>::Describe(nullptr, n);
        f.elementKind = probe.kind;
        f.refType = probe.refType;
        f.record = probe.record;
        f.enumInfo = enumInfo;
        Visit(f);
    }

    template <class T>
    static const RefTypeInfo& RefTypeOf();

private:
    static FieldInfo Make(const char* n, FieldKind k, void* p) {
        FieldInfo f;
        f.name = n;
        f.kind = k;
        f.ptr = p;
        return f;
    }

    // Describes one element of a std::vector<T> by running it through a capturing visitor.
    template <class T>
    struct ListTraits {
        static FieldInfo Describe(T* elem, const char* name) {
            struct Capture : FieldVisitor {
                FieldInfo got;
                void Visit(const FieldInfo& f) override { got = f; }
            } c;
            static T dummy{};
            c.Field(name, elem ? *elem : dummy);
            return c.got;
        }
        static size_t Size(const void* l) { return static_cast<const std::vector<T>*>(l)->size(); }
        static void Resize(void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); }
        static FieldInfo Element(void* l, size_t i, const FieldInfo& lf) {
            FieldInfo e = Describe(&(*static_cast<std::vector<T>*>(l))[i], lf.name);
            if (e.kind == FieldKind::Int && lf.enumInfo) {
                e.kind = FieldKind::Enum;
                e.enumInfo = lf.enumInfo;
            }
            return e;
        }
        static constexpr ListOps ops{&Size, &Resize, &Element};
    };
};

// Lists every field of a component or record, in declaration order.
std::vector<FieldInfo> CollectFields(void* target, const RecordOps& ops);

// Copies one field's value from src to dst (same declaration); references go through remap,
// which returns the reference to store (the same one when the target lies outside the copy).
using RefRemap = ObjRef (*)(const ObjRef& ref, void* ctx);
void CopyField(const FieldInfo& dst, const FieldInfo& src, RefRemap remap, void* remapCtx);

} // namespace plat
