#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace plat {

class Runtime;

// A scene object: name, active flag, layer, a 3-D transform with ordered children, and a list
// of components. An object made with NewInert is a prototype: it gets no life steps until a
// runtime adopts it (or a clone of it).
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    static std::unique_ptr<GameObject> NewInert(std::string name) {
        return std::make_unique<GameObject>(std::move(name));
    }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int l);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    bool IsLive() const { return runtime_ != nullptr; }
    Runtime* runtime() const { return runtime_; }
    // Destroy was called; the object still counts until the end of the frame.
    bool IsDestroying() const { return pendingDestroy_; }

    // Transform.
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        const bool same = p == localPosition_;
        localPosition_ = p;
        if (!same) LocalChanged();
    }
    void SetLocalEulerAngles(Vec3 e) {
        const bool same = e == localEuler_;
        localEuler_ = e;
        if (!same) LocalChanged();
    }
    void SetLocalScale(Vec3 s) {
        const bool same = s == localScale_;
        localScale_ = s;
        if (!same) LocalChanged();
    }
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    // Product of the scales up the chain (rotation ignored).
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().InverseAffine().MultiplyPoint(world); }
    // Off: every matrix is worked out from scratch on each read, as before the cache; only for
    // timing the cache against it.
    static inline bool cacheTransforms = true;
    // Whether an object that moved, turned or scaled (its own transform set anew) in the frame
    // before did not in this one: what slid, flew or grew in by code has come to stand, where
    // it may now cover or hold something. Each call starts a new frame of moves; the one
    // watcher of the screen calls it once a frame. What moves all the time (a walking figure)
    // never comes to rest and costs the watcher nothing.
    static bool SomeCameToRest();
    // An object that floats over the screen and moves all its life (a tip) is not watched.
    void SetMovesUnwatched(bool on) { movesUnwatched_ = on; }
    // Marks the object and those above it as carrying something drawn by the panels, whose
    // moves alone are watched (a figure drawn by no panel moves unwatched).
    void MarkCarriesWidgets() {
        for (GameObject* o = this; o && !o->carriesWidgets_; o = o->parent_) o->carriesWidgets_ = true;
    }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this object under newParent (nullptr: a root of its runtime). worldStays keeps its
    // world position.
    void SetParent(GameObject* newParent, bool worldStays = false);
    // Adds an inert tree as the last child (a live parent makes it live).
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    // Finds a descendant by a relative path "a/b/c" (direct children at each step, inactive
    // included); nullptr when any step is missing.
    GameObject* Find(std::string_view path) const;
    // Every descendant at that path: siblings can share a name, and each step follows all of them.
    void FindAll(std::string_view path, std::vector<GameObject*>& out) const;
    // The path from the root: "Root/a/b".
    std::string Path() const;
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* Root();

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->pendingDestroy_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if ((includeInactive || activeInHierarchy_ || !IsLive()))
            if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && IsLive() && !ch->activeInHierarchy_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls the method registered under `method` on every component that has one, with the
    // text argument. False (and a logged error) when no component has it.
    bool SendMessage(std::string_view method, const std::string& arg = std::string());

private:
    friend class Runtime;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && IsLive() && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->pendingDestroy_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    void UpdateActiveInHierarchy(bool parentActive);
    void MakeLive(Runtime* rt, bool parentActive);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void NotifyChildrenChanged();
    void LocalChanged() {
        if (carriesWidgets_ && !movesUnwatched_ && movedIn_ != moveFrame_) Moved();
        localDirty_ = true;
        WorldChanged();
    }
    // Keeps "a stale world matrix has stale descendants", so the walk stops at the first stale one.
    void WorldChanged();
    // Listed among this frame's moves, once.
    void Moved();

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // Worked out on the first read after a change of this object or, for the world matrix, of an
    // ancestor or the parent link.
    mutable Mat4 localMatrix_;
    mutable Mat4 worldMatrix_;
    mutable bool localDirty_ = true;
    bool movesUnwatched_ = false;
    bool carriesWidgets_ = false;
    std::uint64_t movedIn_ = 0; // the frame of moves this object last moved in
    static inline std::uint64_t moveFrame_ = 2;
    mutable bool worldDirty_ = true;
    GameObject* parent_ = nullptr;
    Runtime* runtime_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace plat
