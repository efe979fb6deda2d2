/*
 * Copies an object tree in two passes. CopyNode first builds every node with blank components and
 * records each original beside its copy; CloneTree then copies the field values, sending
 * references through Remap. The passes cannot be merged, because a field may refer to an object
 * that is copied later in the walk.
 */
#include "platform/runtime/Clone.h"

#include <unordered_map>

#include "platform/runtime/GameObject.h"

namespace plat {
namespace {

struct CloneMap {
    std::unordered_map<uint64_t, Object*> map; // original's ObjRef key -> copy
    std::vector<std::pair<const Component*, Component*>> pairs;
};

std::unique_ptr<GameObject> CopyNode(const GameObject& src, CloneMap& m) {
    auto dst = GameObject::NewInert(src.name());
    dst->SetLayer(src.layer());
    dst->SetActive(src.activeSelf());
    dst->SetLocalPosition(src.localPosition());
    dst->SetLocalEulerAngles(src.localEulerAngles());
    dst->SetLocalScale(src.localScale());
    m.map[ObjRef(&src).Key()] = dst.get();
    for (auto& c : src.components()) {
        // A component left out here gets no map entry, so a reference to it from inside the tree
        // still points at the original.
        if (c->IsDestroying()) continue;
        Component* copy = dst->AddComponent(c->NewInstance());
        copy->SetEnabled(c->enabled());
        m.map[ObjRef(c.get()).Key()] = copy;
        m.pairs.emplace_back(c.get(), copy);
    }
    for (auto& ch : src.children()) dst->AddChild(CopyNode(*ch, m));
    return dst;
}

ObjRef Remap(const ObjRef& ref, void* ctx) {
    auto* m = static_cast<CloneMap*>(ctx);
    auto it = m->map.find(ref.Key());
    return it == m->map.end() ? ref : ObjRef(it->second);
}

void VisitComponent(void* c, FieldVisitor& v) { static_cast<Component*>(c)->Fields(v); }
const RecordOps kComponentOps{&VisitComponent};

} // namespace

bool Component::IsDestroying() const { return pendingDestroy_; }

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
    CloneMap m;
    auto root = CopyNode(original, m);
    for (auto& [src, dst] : m.pairs) {
        auto sf = CollectFields(const_cast<Component*>(src), kComponentOps);
        auto df = CollectFields(dst, kComponentOps);
        // Fields are paired by position, which holds because copy and original run the same Fields
        // code; one that declares a varying set of fields would pair wrongly.
        for (size_t i = 0; i < sf.size() && i < df.size(); ++i) CopyField(df[i], sf[i], &Remap, &m);
    }
    return root;
}

} // namespace plat
