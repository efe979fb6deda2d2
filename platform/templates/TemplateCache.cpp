/*
 * Turns JSON template text into prototype object trees and keeps each finished tree by path. Load
 * goes to LoadInner, which answers from the cache or takes the text from the source and hands it
 * to a TemplateBuilder. The builder makes nodes, transforms and components depth first, and calls
 * back into LoadInner for an include, so one load can nest several builders that share the cache
 * and its loading_ chain. References are only noted while the tree grows and are resolved once it
 * is whole. Failures travel up as a false or null result with a single text, which Load stores and
 * logs.
 */
#include "platform/templates/TemplateCache.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/runtime/Clone.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"

namespace plat {

using nlohmann::json;

// The folder is moved into the returned callable, so the source stays usable after this call ends.
// It gives nullopt both for a refused path and for a file that cannot be opened, and LoadInner
// reports both as not found.
TemplateSource FolderTemplateSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& path) -> std::optional<std::string> {
        const std::filesystem::path rel(path);
        bool unsafe = path.empty() || rel.is_absolute() || rel.has_root_name();
        // The check compares whole path parts, so "UI/../x" is refused while "UI/a..b" passes.
        for (auto& part : rel)
            if (part == "..") unsafe = true;
        if (unsafe) {
            Log::Error("Template path refused: '" + path + "'");
            return std::nullopt;
        }
        // The extension is added to the text of the path, so a name with a dot keeps it: "UI/a.b"
        // opens "UI/a.b.json". An empty file still yields a text, which later fails as JSON
        // instead of as not found.
        std::ifstream in(folder / (path + ".json"), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

namespace {

// The cast back is valid only if the pointer was a Component* when it became void*. ReadComponent
// passes exactly that type; a pointer to a derived class could hold a different address under
// multiple inheritance.
void VisitComponent(void* c, FieldVisitor& v) { static_cast<Component*>(c)->Fields(v); }
const RecordOps kComponentOps{&VisitComponent};

const char* KindName(json::value_t t) {
    switch (t) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a bool";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    case json::value_t::binary: return "binary";
    case json::value_t::discarded: return "nothing";
    // Signed, unsigned and floating values are separate kinds in the library and share this
    // wording.
    default: return "a number";
    }
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which ParseColor tests before it
// combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts '#' plus 6 or 8 hex digits in either case, and leaves out untouched on failure.
bool ParseColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so a six-digit colour is opaque: "#FF8000" gives 255, 128, 0, 255,
    // while "#FF800080" replaces the last byte with 128.
    uint8_t b[4] = {0, 0, 0, 255};
    // i steps over digit pairs, offset by one for the '#': i = 2 reads characters 3 and 4 into
    // b[1]. The length check above guarantees that s[i + 2] exists.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        b[i / 2] = uint8_t(hi * 16 + lo);
    }
    out = Color::FromBytes(b[0], b[1], b[2], b[3]);
    return true;
}

// The key that stands for a component's own field named "type", since "type" itself names the
// component: the class name without a leading "UI", first letter lower-cased, then "Type".
std::string OwnTypeKey(const std::string& typeName) {
    std::string base = typeName.rfind("UI", 0) == 0 && typeName.size() > 2 ? typeName.substr(2) : typeName;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    if (!base.empty()) base[0] = char(std::tolower(static_cast<unsigned char>(base[0])));
    return base + "Type";
}

// Requires exactly n numbers; a shorter or longer array is refused before anything is written. A
// non-number further in stops after earlier elements were stored, so callers must treat false as
// the end of the build.
bool ReadFloats(const json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

} // namespace

// Builds one template file. Errors stop the build; the first one is kept.
class TemplateBuilder {
public:
    TemplateBuilder(TemplateCache& cache, std::string file) : cache_(cache), file_(std::move(file)) {}

    // error is written only on failure, so a caller's text stays as it was after a success.
    std::unique_ptr<GameObject> Build(const std::string& text, std::string& error) {
        auto root = BuildAll(text);
        if (!root) error = error_;
        return root;
    }

private:
    // A reference read from JSON whose target may not exist yet. The slot points into a component
    // already owned by the tree, so that component and any list holding the slot must stay in
    // place until ResolveRefs has run. The node and field are kept to word a late error.
    struct PendingRef {
        ObjRef* slot;
        std::string path;
        const RefTypeInfo* type; // nullptr: a scene-object reference
        std::string node, field;
    };

    TemplateCache& cache_;
    std::string file_;
    std::string error_;
    std::vector<PendingRef> refs_;

    // Returns false in every case so that callers can write "return Fail(...)" or "Read(...) ||
    // Fail(...)". Later calls leave the first text alone. With an include, the texts nest:
    // "Template A: node (root), field include: Template B: not found".
    bool Fail(const std::string& node, const std::string& field, const std::string& what) {
        if (!error_.empty()) return false;
        error_ = "Template " + file_;
        if (!node.empty()) error_ += ": node " + node;
        if (!field.empty()) error_ += ", field " + field;
        error_ += ": " + what;
        return false;
    }

    std::unique_ptr<GameObject> BuildAll(const std::string& text) {
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next check catches.
        json doc = json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            Fail("", "", "not valid JSON");
            return nullptr;
        }
        if (!doc.is_object()) {
            Fail("", "", "the top level is not an object");
            return nullptr;
        }
        auto fmt = doc.find("format");
        // The integer test comes first, so 1.0 or "1" is refused and get is reached only on a
        // matching kind.
        if (fmt == doc.end() || !fmt->is_number_integer() || fmt->get<int64_t>() != 1) {
            Fail("", "format", "expected format 1");
            return nullptr;
        }
        // Unknown keys are errors at this level as in nodes and components, so a misspelt key
        // stops the build instead of being ignored.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "format" && it.key() != "root") {
                Fail("", it.key(), "unknown key");
                return nullptr;
            }
        auto rootJson = doc.find("root");
        if (rootJson == doc.end()) {
            Fail("", "root", "missing");
            return nullptr;
        }
        auto root = BuildNode(*rootJson, "");
        // References wait until here because children join their parent only after they are built,
        // so a path from the root cannot be followed earlier. This also lets a reference name a
        // node that appears later in the text.
        if (!root || !ResolveRefs(*root)) return nullptr;
        return root;
    }

    // Only keys that are present are applied. What is absent keeps the value of the new object or,
    // for an include, of the copied tree, which is how overrides work.
    bool ReadTransform(GameObject& go, const json& node, const std::string& path) {
        for (const char* key : {"name", "active", "layer", "pos", "scale", "rot"}) {
            auto it = node.find(key);
            if (it == node.end()) continue;
            const std::string k = key;
            if (k == "name") {
                if (!it->is_string()) return Fail(path, k, std::string("expected a text, got ") + KindName(it->type()));
                go.SetName(it->get<std::string>());
            } else if (k == "active") {
                if (!it->is_boolean()) return Fail(path, k, std::string("expected a bool, got ") + KindName(it->type()));
                go.SetActive(it->get<bool>());
            } else if (k == "layer") {
                // The range is tested on 64 bits before the value is narrowed to int, so a large
                // number cannot wrap into 0 to 31.
                if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
                    return Fail(path, k, "expected a layer number 0 to 31");
                go.SetLayer(it->get<int>());
            } else {
                Vec3 v;
                // The numbers are written through a pointer to the first component, which relies
                // on x, y and z lying in a row as floats.
                if (!ReadFloats(*it, &v.x, 3)) return Fail(path, k, "expected an array of 3 numbers");
                if (k == "pos") go.SetLocalPosition(v);
                else if (k == "scale") go.SetLocalScale(v);
                else go.SetLocalEulerAngles(v);
            }
        }
        return true;
    }

    // parentPath: the node path of the parent ("" for the root).
    std::unique_ptr<GameObject> BuildNode(const json& node, const std::string& parentPath) {
        // The node has no usable name at this point, so the error uses a placeholder below the
        // parent's path.
        if (!node.is_object()) {
            Fail(parentPath.empty() ? "(root)" : parentPath + "/(child)", "", "a node must be an object");
            return nullptr;
        }
        std::unique_ptr<GameObject> go;
        auto inc = node.find("include");
        if (inc != node.end()) {
            const std::string here = parentPath.empty() ? "(root)" : parentPath + "/(include)";
            if (!inc->is_string()) {
                Fail(here, "include", "expected a template path");
                return nullptr;
            }
            std::string inner;
            // This may run a whole nested build with its own TemplateBuilder. That template's
            // references are resolved against its own root before the tree comes back, so they do
            // not enter this builder's refs_.
            const GameObject* proto = cache_.LoadInner(inc->get<std::string>(), inner);
            if (!proto) {
                Fail(here, "include", inner);
                return nullptr;
            }
            // The cache keeps its prototype and this node gets a copy, so the overrides below do
            // not alter what other includes of the same path receive.
            go = CloneTree(*proto);
        } else {
            go = GameObject::NewInert("GameObject");
        }
        std::string name = go->name();
        // The name is looked up ahead of ReadTransform because the path for all following errors
        // needs it. A name of the wrong kind is skipped here and reported by ReadTransform. An
        // include without a name uses the one from the copied tree.
        if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        static const char* const kNodeKeys[] = {"name", "active", "layer", "pos", "scale", "rot", "components", "children", "include"};
        for (auto it = node.begin(); it != node.end(); ++it)
            if (std::find_if(std::begin(kNodeKeys), std::end(kNodeKeys), [&](const char* k) { return it.key() == k; }) ==
                std::end(kNodeKeys)) {
                Fail(path, it.key(), "unknown key");
                return nullptr;
            }
        // Tests for the presence of the keys, so even an empty "children" array beside an include
        // is refused.
        if (inc != node.end() && (node.contains("components") || node.contains("children"))) {
            Fail(path, "include", "an include node takes no components or children");
            return nullptr;
        }
        if (!ReadTransform(*go, node, path)) return nullptr;

        if (auto comps = node.find("components"); comps != node.end()) {
            if (!comps->is_array()) {
                Fail(path, "components", "expected an array");
                return nullptr;
            }
            for (auto& c : *comps)
                if (!ReadComponent(*go, c, path)) return nullptr;
        }
        if (auto kids = node.find("children"); kids != node.end()) {
            if (!kids->is_array()) {
                Fail(path, "children", "expected an array");
                return nullptr;
            }
            for (auto& k : *kids) {
                auto child = BuildNode(k, path);
                if (!child) return nullptr;
                // The child arrives with its own subtree finished. If a later sibling fails, the
                // unique_ptr in go releases everything built so far.
                go->AddChild(std::move(child));
            }
        }
        return go;
    }

    bool ReadComponent(GameObject& go, const json& c, const std::string& path) {
        if (!c.is_object()) return Fail(path, "components", "a component must be an object");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) return Fail(path, "type", "a component needs a \"type\" text");
        const std::string typeName = type->get<std::string>();
        auto comp = cache_.registry_.Create(typeName);
        if (!comp) return Fail(path, "type", "unknown component type '" + typeName + "'");
        // The component is attached before its fields are read; raw stays usable because the
        // object now owns it. Its fields are then listed once, and each JSON key is matched
        // against that list by name.
        Component* raw = go.AddComponent(std::move(comp));
        const auto fields = CollectFields(raw, kComponentOps);
        const std::string ownTypeKey = OwnTypeKey(typeName);
        // The library's default object keeps keys sorted, so fields are applied in key order and
        // not in the order of the text. When several are wrong, the error names the first by key.
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            const std::string where = typeName + "." + key;
            if (key == "enabled") {
                if (!it->is_boolean()) return Fail(path, where, "expected a bool");
                raw->SetEnabled(it->get<bool>());
                continue;
            }
            // Maps the substitute key back to the field name: for "UISprite", "spriteType" looks
            // up "type". The plain key "type" never gets here, as it was skipped above.
            const std::string field = key == ownTypeKey ? std::string("type") : key;
            auto f = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& fi) { return field == fi.name; });
            if (f == fields.end()) return Fail(path, where, "unknown field");
            if (!ReadValue(*f, *it, path, where)) return false;
        }
        return true;
    }

    bool WrongKind(const std::string& node, const std::string& field, const char* expected, const json& v) {
        return Fail(node, field, std::string("expected ") + expected + ", got " + KindName(v.type()));
    }

    // Checks the JSON kind against the declared field kind and writes straight through f.ptr.
    // Lists and records call it again for their parts and extend the field name, so an error can
    // read "Type.items[2].name".
    bool ReadValue(const FieldInfo& f, const json& v, const std::string& node, const std::string& field) {
        switch (f.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) return WrongKind(node, field, "a bool", v);
            *static_cast<bool*>(f.ptr) = v.get<bool>();
            return true;
        case FieldKind::Int: {
            if (!v.is_number_integer()) return WrongKind(node, field, "a whole number", v);
            // The two storage kinds need separate tests. The parser keeps non-negative numbers as
            // unsigned, and 18446744073709551615 read as int64_t would turn into -1 and pass the
            // range check. 3000000000 is refused by the first test, -3000000000 by the second.
            if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT_MAX)
                                       : (v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX))
                return Fail(node, field, "number out of range");
            *static_cast<int*>(f.ptr) = int(v.get<int64_t>());
            return true;
        }
        case FieldKind::Float:
            if (!v.is_number()) return WrongKind(node, field, "a number", v);
            *static_cast<float*>(f.ptr) = v.get<float>();
            return true;
        case FieldKind::Double:
            if (!v.is_number()) return WrongKind(node, field, "a number", v);
            *static_cast<double*>(f.ptr) = v.get<double>();
            return true;
        case FieldKind::String:
        case FieldKind::Asset:
            if (!v.is_string()) return WrongKind(node, field, f.kind == FieldKind::Asset ? "an asset path" : "a text", v);
            *static_cast<std::string*>(f.ptr) = v.get<std::string>();
            return true;
        case FieldKind::Vec2:
            // ReadFloats returning true ends the expression; otherwise Fail records the message
            // and supplies the false. The vector and rect cases below follow the same pattern.
            return ReadFloats(v, &static_cast<Vec2*>(f.ptr)->x, 2) || Fail(node, field, "expected an array of 2 numbers");
        case FieldKind::Vec3:
            return ReadFloats(v, &static_cast<Vec3*>(f.ptr)->x, 3) || Fail(node, field, "expected an array of 3 numbers");
        case FieldKind::Vec4:
            return ReadFloats(v, &static_cast<Vec4*>(f.ptr)->x, 4) || Fail(node, field, "expected an array of 4 numbers");
        case FieldKind::Rect:
            return ReadFloats(v, &static_cast<Rect*>(f.ptr)->x, 4) ||
                   Fail(node, field, "expected an array of 4 numbers (x, y, width, height)");
        case FieldKind::Color:
            if (!v.is_string() || !ParseColor(v.get<std::string>(), *static_cast<Color*>(f.ptr)))
                return Fail(node, field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return true;
        case FieldKind::Curve: {
            // Keys as [time, value] or [time, value, inSlope, outSlope].
            std::vector<CurveKey> keys;
            bool ok = v.is_array();
            for (size_t i = 0; ok && i < v.size(); ++i) {
                float k[4] = {0, 0, 0, 0};
                // The two-number attempt on a four-number key fails on its size without touching
                // k, so the second attempt starts from zeros. A key [0.5, 2] therefore becomes
                // time 0.5, value 2 and both slopes 0.
                ok = ReadFloats(v[i], k, 2) || ReadFloats(v[i], k, 4);
                keys.push_back({k[0], k[1], k[2], k[3]});
            }
            // The field is assigned only after all keys were read, so a bad key leaves the old
            // curve in place. An empty array is accepted and gives a curve built from no keys.
            if (!ok) return Fail(node, field, "expected a curve: an array of [time, value(, inSlope, outSlope)] keys");
            *static_cast<Curve*>(f.ptr) = Curve(std::move(keys));
            return true;
        }
        case FieldKind::Enum: {
            if (!v.is_string()) return WrongKind(node, field, "an enum member name", v);
            const std::string name = v.get<std::string>();
            int value = 0;
            // The value goes through an int pointer below, so an enum field listed with this kind
            // must have the storage of an int.
            if (!f.enumInfo || !f.enumInfo->ValueOf(name.c_str(), value))
                return Fail(node, field, "unknown enum member '" + name + "'");
            *static_cast<int*>(f.ptr) = value;
            return true;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            auto* slot = static_cast<ObjRef*>(f.ptr);
            if (v.is_null()) {
                slot->Reset();
                return true;
            }
            if (!v.is_string()) return WrongKind(node, field, "a reference path", v);
            // A null type marks a scene-object reference, which makes ResolveRefs refuse a
            // component type in the path.
            refs_.push_back({slot, v.get<std::string>(), f.kind == FieldKind::ComponentRef ? f.refType : nullptr, node, field});
            return true;
        }
        case FieldKind::List: {
            if (!v.is_array()) return WrongKind(node, field, "an array", v);
            // The list gets its final size before any element is read. Growing it one by one could
            // move elements and leave the slots already stored in refs_ pointing at old memory.
            f.list->resize(f.ptr, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                if (!ReadValue(f.list->element(f.ptr, i, f), v[i], node, field + "[" + std::to_string(i) + "]"))
                    return false;
            return true;
        }
        case FieldKind::Record: {
            if (!v.is_object()) return WrongKind(node, field, "an object", v);
            // Unlike a component, a record gives "type" and "enabled" no special meaning; they are
            // matched like other field names. Keys left out keep the values the record already
            // has.
            const auto fields = CollectFields(f.ptr, *f.record);
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string sub = field + "." + it.key();
                auto fi = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& x) { return it.key() == x.name; });
                if (fi == fields.end()) return Fail(node, sub, "unknown field");
                if (!ReadValue(*fi, *it, node, sub)) return false;
            }
            return true;
        }
        }
        return Fail(node, field, "field kind not readable from a template");
    }

    bool ResolveRefs(GameObject& root) {
        for (auto& r : refs_) {
            // "a/b:Type" splits into "a/b" and "Type". Without a colon, substr takes the whole
            // text and the type name stays empty. ":Type" has no object path and is refused.
            const auto colon = r.path.find(':');
            const std::string objPath = r.path.substr(0, colon);
            const std::string typeName = colon == std::string::npos ? std::string() : r.path.substr(colon + 1);
            if (objPath.empty()) return Fail(r.node, r.field, "empty reference path (use \".\" for the root)");
            GameObject* target = objPath == "." ? &root : root.Find(objPath);
            if (!target) return Fail(r.node, r.field, "no object at '" + objPath + "'");
            if (!r.type) {
                if (!typeName.empty()) return Fail(r.node, r.field, "'" + r.path + "': a scene-object field takes no component type");
                *r.slot = ObjRef(target);
                continue;
            }
            // A named type is looked up by that name and must still be accepted by the field's
            // type. Without a name, the first accepted component in the object's order wins, so
            // the order of "components" in the template matters when several fit.
            Component* found = nullptr;
            if (!typeName.empty()) {
                found = target->GetComponentByTypeName(typeName);
                if (!found) return Fail(r.node, r.field, "no " + typeName + " on '" + objPath + "'");
                if (!r.type->accepts(found))
                    return Fail(r.node, r.field, "'" + r.path + "' is not a " + r.type->typeName);
            } else {
                for (auto& c : target->components())
                    if (r.type->accepts(c.get())) {
                        found = c.get();
                        break;
                    }
                if (!found) return Fail(r.node, r.field, std::string("no ") + r.type->typeName + " on '" + objPath + "'");
            }
            *r.slot = ObjRef(found);
        }
        return true;
    }
};

TemplateCache::TemplateCache() : TemplateCache(FolderTemplateSource("res")) {}
TemplateCache::TemplateCache(TemplateSource source) : TemplateCache(std::move(source), ComponentRegistry::Global()) {}
// The registry is held by reference, so it must outlive the cache.
TemplateCache::TemplateCache(TemplateSource source, const ComponentRegistry& registry)
    : source_(std::move(source)), registry_(registry) {}
TemplateCache::~TemplateCache() = default;

const GameObject* TemplateCache::LoadInner(const std::string& path, std::string& error) {
    // A hit returns at once and leaves error untouched. The pointer stays valid until Clear or the
    // end of the cache.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    // loading_ holds the paths being built, outermost first. If A includes B and B includes A, the
    // third call finds A in [A, B] and reports "include cycle: A -> B -> A". Without this check
    // the calls would recurse without end.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        std::string chain;
        for (auto& p : loading_) chain += p + " -> ";
        error = "include cycle: " + chain + path;
        return nullptr;
    }
    // Calling an empty std::function throws, so a cache without a source reports the template as
    // not found instead.
    std::optional<std::string> text = source_ ? source_(path) : std::nullopt;
    if (!text) {
        error = "Template " + path + ": not found";
        return nullptr;
    }
    // The path must be on the chain before Build runs, since includes re-enter this method from
    // there. It is removed on success and failure alike; otherwise the next attempt would look
    // like a cycle.
    loading_.push_back(path);
    auto root = TemplateBuilder(*this, path).Build(*text, error);
    loading_.pop_back();
    // A failure is not cached, so a later request reads the source and builds again.
    if (!root) return nullptr;
    const GameObject* raw = root.get();
    cache_[path] = std::move(root);
    return raw;
}

// Clears lastError_ on success and logs on failure. Nested includes go through LoadInner, so their
// build errors are logged once here, as part of the outer text.
const GameObject* TemplateCache::Load(const std::string& path) {
    std::string error;
    const GameObject* proto = LoadInner(path, error);
    lastError_ = proto ? std::string() : error;
    if (!proto) Log::Error(error);
    return proto;
}

// Nothing is logged here on failure, because Load has already done so and set lastError_.
GameObject* TemplateCache::Instantiate(Runtime& runtime, const std::string& path, GameObject* parent) {
    const GameObject* proto = Load(path);
    return proto ? runtime.Instantiate(*proto, parent) : nullptr;
}

} // namespace plat
