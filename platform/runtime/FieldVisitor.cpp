/*
 * Looks up enum names and values, lists an object's declared fields and copies values between
 * matching fields. CollectFields lets the object describe itself to a recording visitor, and
 * CopyField picks the copy by kind, calling itself for list elements and record members. The
 * collected entries point into the object itself, so they hold only as long as it stays in place.
 */
#include "platform/runtime/FieldVisitor.h"

#include <cstring>

#include "platform/runtime/Curve.h"

namespace plat {

const char* EnumInfo::NameOf(int value) const {
    for (size_t i = 0; i < count; ++i)
        if (values[i] == value) return names[i];
    return nullptr;
}

bool EnumInfo::ValueOf(const char* name, int& out) const {
    for (size_t i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) {
            out = values[i];
            return true;
        }
    return false;
}

namespace {
struct Collector : FieldVisitor {
    std::vector<FieldInfo> fields;
    void Visit(const FieldInfo& f) override { fields.push_back(f); }
};
} // namespace

std::vector<FieldInfo> CollectFields(void* target, const RecordOps& ops) {
    Collector c;
    ops.visit(target, c);
    return std::move(c.fields);
}

template <class T>
static void Assign(const FieldInfo& d, const FieldInfo& s) {
    *static_cast<T*>(d.ptr) = *static_cast<const T*>(s.ptr);
}

void CopyField(const FieldInfo& d, const FieldInfo& s, RefRemap remap, void* ctx) {
    // Fields of different kinds are skipped, leaving the destination as it was.
    if (d.kind != s.kind) return;
    switch (d.kind) {
    case FieldKind::Bool: Assign<bool>(d, s); break;
    case FieldKind::Int:
    // Enums can be copied as int because FieldVisitor accepts only enums of that size.
    case FieldKind::Enum: Assign<int>(d, s); break;
    case FieldKind::Float: Assign<float>(d, s); break;
    case FieldKind::Double: Assign<double>(d, s); break;
    case FieldKind::String:
    case FieldKind::Asset: Assign<std::string>(d, s); break;
    case FieldKind::Vec2: Assign<Vec2>(d, s); break;
    case FieldKind::Vec3: Assign<Vec3>(d, s); break;
    case FieldKind::Vec4: Assign<Vec4>(d, s); break;
    case FieldKind::Color: Assign<Color>(d, s); break;
    case FieldKind::Rect: Assign<Rect>(d, s); break;
    case FieldKind::Curve: Assign<Curve>(d, s); break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
        const ObjRef& src = *static_cast<const ObjRef*>(s.ptr);
        *static_cast<ObjRef*>(d.ptr) = remap ? remap(src, ctx) : src;
        break;
    }
    case FieldKind::List: {
        const size_t n = s.list->size(s.ptr);
        // Resizing comes first because element pointers lead into the vector's storage. A
        // destination of five elements and a source of three ends with three.
        d.list->resize(d.ptr, n);
        for (size_t i = 0; i < n; ++i)
            CopyField(d.list->element(d.ptr, i, d), s.list->element(s.ptr, i, s), remap, ctx);
        break;
    }
    case FieldKind::Record: {
        // A record's members are listed afresh on both sides and paired by position, so references
        // nested in it are remapped too.
        auto df = CollectFields(d.ptr, *d.record);
        auto sf = CollectFields(s.ptr, *s.record);
        for (size_t i = 0; i < df.size() && i < sf.size(); ++i) CopyField(df[i], sf[i], remap, ctx);
        break;
    }
    }
}

} // namespace plat
