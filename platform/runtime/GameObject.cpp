/*
 * Keeps the scene tree: ownership of children and components, activation, cached matrices, path
 * lookup and messages. A parent owns its children through unique_ptr and they point back with a
 * raw pointer, so a relink has to set both ends; the runtime's root list owns live objects that
 * have no parent. MakeLive turns an inert tree live and hands it to UpdateActiveInHierarchy, the
 * walk that SetActive and SetParent also use to run the created, enabled and disabled steps. A
 * change of transform or parent marks matrices stale, and the next read works them out. Moves of
 * watched objects gather in two static lists, which SomeCameToRest swaps.
 */
#include "platform/runtime/GameObject.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Runtime.h"

namespace plat {

namespace {
// The objects watched that moved in the current frame of moves, and in the one before. Never
// destroyed: objects held by other statics leave them at exit.
std::vector<GameObject*>& MovedNow() {
    static auto* const list = new std::vector<GameObject*>;
    return *list;
}
std::vector<GameObject*>& MovedBefore() {
    static auto* const list = new std::vector<GameObject*>;
    return *list;
}
} // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// The lists hold raw pointers that SomeCameToRest reads, so a dying object has to leave them. One
// that moved in frame 7 can be listed during 7 and 8; in frame 9 the test 7 + 1 >= 9 fails and the
// search is skipped. One that never moved has 0, below the starting frame 2.
GameObject::~GameObject() {
    // What moved in two frames in a row stands in both lists.
    if (movedIn_ + 1 >= moveFrame_) {
        std::erase(MovedNow(), this);
        std::erase(MovedBefore(), this);
    }
    // Children first, then components, so nothing outlives what it is attached to.
    children_.clear();
    components_.clear();
}

// LocalChanged calls this while movedIn_ differs from moveFrame_, so setting it here keeps a
// second move in the same frame from listing the object twice.
void GameObject::Moved() {
    movedIn_ = moveFrame_;
    MovedNow().push_back(this);
}

bool GameObject::SomeCameToRest() {
    std::vector<GameObject*>& before = MovedBefore();
    std::vector<GameObject*>& now = MovedNow();
    // An object that moved again carries the current frame number; a different number means it
    // moved last frame and stood still in this one.
    const bool rested = std::any_of(before.begin(), before.end(), [](const GameObject* o) { return o->movedIn_ != moveFrame_; });
    // This frame's list becomes the earlier one, and the old list is emptied for reuse. The frame
    // number goes up last, because the comparison above needs the frame that is ending.
    before.swap(now);
    now.clear();
    ++moveFrame_;
    return rested;
}

void GameObject::SetLayerRecursively(int l) {
    layer_ = l;
    for (auto& c : children_) c->SetLayerRecursively(l);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // An inert object gets no component steps, so just its own flag is kept up here; MakeLive
    // works out the flags of the whole tree later.
    if (!IsLive()) {
        activeInHierarchy_ = on && (!parent_ || parent_->activeInHierarchy_);
        return;
    }
    UpdateActiveInHierarchy(!parent_ || parent_->activeInHierarchy_);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // A live object whose state stays the same ends the walk here, since nothing below it is
    // affected.
    if (now == activeInHierarchy_ && IsLive()) return;
    activeInHierarchy_ = now;
    if (pendingDestroy_) return;
    // Goes by index and reads the size anew on each turn, because a step may add a component and
    // so move the vector's storage, which would break an iterator.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->pendingDestroy_) continue;
        if (now) {
            if (!c->created_) {
                // The flag is set before the call, so that a step which switches this object off
                // and on, and so enters this walk again, does not get OnCreated twice.
                c->created_ = true;
                c->OnCreated();
            }
            // activeInHierarchy_ is asked again because OnCreated may have switched the object
            // off, and onEnabled_ because a nested walk may have enabled the component already.
            if (c->enabled_ && !c->onEnabled_ && activeInHierarchy_) {
                c->onEnabled_ = true;
                c->OnEnabled();
                runtime_->QueueStart(c);
            }
        } else if (c->onEnabled_) {
            c->onEnabled_ = false;
            c->OnDisabled();
        }
    }
    // Passes the member and not the local value, as a component step above may have changed it.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::MakeLive(Runtime* rt, bool parentActive) {
    // Register the whole tree first (creation order: parents before children, components in
    // order) and mark it inactive, then run the creation steps through the activation walk, so
    // that created steps may already find their siblings and children.
    struct Walk {
        static void Register(GameObject* o, Runtime* rt) {
            o->runtime_ = rt;
            o->activeInHierarchy_ = false;
            for (auto& c : o->components_) rt->RegisterComponent(c.get());
            for (auto& ch : o->children_) Register(ch.get(), rt);
        }
    };
    Walk::Register(this, rt);
    // The flags were just set to false, so an active tree counts as a change and gets its steps.
    // An inactive one returns at once, and its components get OnCreated when it is first
    // activated.
    UpdateActiveInHierarchy(parentActive);
}

Mat4 GameObject::LocalMatrix() const {
    if (!cacheTransforms) return Mat4::TRS(localPosition_, localEuler_, localScale_);
    if (localDirty_) {
        localMatrix_ = Mat4::TRS(localPosition_, localEuler_, localScale_);
        localDirty_ = false;
    }
    return localMatrix_;
}

Mat4 GameObject::WorldMatrix() const {
    if (!cacheTransforms) {
        Mat4 m = LocalMatrix();
        for (const GameObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
        return m;
    }
    if (worldDirty_) {
        // Reading the parent's matrix first refreshes the chain above, so a fresh matrix does not
        // sit under a stale one. WorldChanged relies on that when it stops early.
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return worldMatrix_;
}

void GameObject::WorldChanged() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->WorldChanged();
}

// The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
Vec3 GameObject::WorldPosition() const {
    return parent_ ? parent_->WorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

// Takes the point back through the parent. With a parent at x = 10 and scale 2, world x = 14
// becomes local x = 2. Under a parent of zero scale the inverse is identity, and p is stored as it
// is.
void GameObject::SetWorldPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->WorldMatrix().InverseAffine().MultiplyPoint(p) : p);
}

Vec3 GameObject::LossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

// For a root this is the place in the runtime's root list; an inert root has no such list and
// gives 0.
int GameObject::GetSiblingIndex() const {
    if (!parent_) {
        if (!runtime_) return 0;
        auto& roots = runtime_->roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == this) return int(i);
        return 0;
    }
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return 0;
}

// Does nothing for a root. The index counts places with this object already taken out: of three
// siblings two remain, so the range is 0 to 2, and the huge index from SetAsLastSibling is clamped
// to 2.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const int cur = GetSiblingIndex();
    auto owned = std::move(sib[size_t(cur)]);
    sib.erase(sib.begin() + cur);
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, std::move(owned));
    if (IsLive()) parent_->NotifyChildrenChanged();
}

// Hands ownership to the caller, who must keep the result, or the child is destroyed. Gives
// nullptr when the object is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    // Has to follow the cleared link: the cached world matrix still includes the old parent.
    owned->WorldChanged();
    return owned;
}

void GameObject::NotifyChildrenChanged() {
    if (!IsLive()) return;
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->created_ && !components_[i]->pendingDestroy_) components_[i]->OnChildrenChanged();
}

// The checks come before anything is unlinked, so a refused move leaves the tree as it was. After
// that the order matters: read the world position, detach, attach, restore the position, update
// activity, then notify both parents.
void GameObject::SetParent(GameObject* newParent, bool worldStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    if (newParent && newParent->runtime_ != runtime_) {
        Log::Error("SetParent: '" + name_ + "' and its new parent belong to different worlds");
        return;
    }
    // Read while the old parent is still linked; afterwards it could not be worked out.
    const Vec3 world = WorldPosition();
    std::unique_ptr<GameObject> owned;
    GameObject* oldParent = parent_;
    if (oldParent) {
        owned = oldParent->DetachChild(this);
    } else if (runtime_) {
        auto& roots = runtime_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [this](auto& r) { return r.get() == this; });
        if (it == roots.end()) return;
        owned = std::move(*it);
        roots.erase(it);
    } else {
        Log::Error("SetParent: '" + name_ + "' is an inert root owned elsewhere; use AddChild");
        return;
    }
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        // What it draws moves with its new parents too.
        if (carriesWidgets_) newParent->MarkCarriesWidgets();
        // A former root did not pass through DetachChild, so its matrices are marked stale here.
        // For a former child the call returns at once.
        WorldChanged();
    } else {
        runtime_->roots_.push_back(std::move(owned));
    }
    // Needs the new parent link, since it converts through that parent. Rotation and scale are not
    // adjusted.
    if (worldStays) SetWorldPosition(world);
    if (IsLive()) UpdateActiveInHierarchy(!parent_ || parent_->activeInHierarchy_);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (!child) return nullptr;
    GameObject* raw = child.get();
    if (IsLive()) return runtime_->Adopt(std::move(child), this);
    raw->parent_ = this;
    raw->WorldChanged();
    children_.push_back(std::move(child));
    // Sets the flag of the child alone, not of its descendants; MakeLive sets them all when the
    // tree goes live.
    raw->activeInHierarchy_ = raw->activeSelf_ && activeInHierarchy_;
    return raw;
}

// Empty steps and "." are skipped, so "a//b" and "./a/b" both mean "a/b", and an empty path gives
// this object. At each step the first child of that name is taken with no way back: if the first
// "a" has no "b" but the second has, the result is nullptr, while FindAll finds it.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::FindAll(std::string_view path, std::vector<GameObject*>& out) const {
    std::string_view part;
    // Takes steps off the path until one is a real name. If none is left, the path ends here and
    // this object is a match.
    while (!path.empty() && (part.empty() || part == ".")) {
        const auto slash = path.find('/');
        part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (part.empty() || part == ".") {
        out.push_back(const_cast<GameObject*>(this));
        return;
    }
    for (auto& ch : children_)
        if (ch->name_ == part) ch->FindAll(path, out);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The component must not be null. On an inert or inactive object it is just stored, and the
// activation walk runs its steps later.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (IsLive()) {
        runtime_->RegisterComponent(raw);
        if (activeInHierarchy_ && !pendingDestroy_) {
            raw->created_ = true;
            raw->OnCreated();
            // OnCreated may have switched the object off, or off and on again, so the state is
            // tested anew to avoid a wrong or second OnEnabled.
            if (raw->enabled_ && !raw->onEnabled_ && activeInHierarchy_) {
                raw->onEnabled_ = true;
                raw->OnEnabled();
                runtime_->QueueStart(raw);
            }
        }
    }
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->pendingDestroy_ && typeName == c->TypeName()) return c.get();
    return nullptr;
}

// Goes on after the first receiver, so several components can handle one message. The index loop
// allows a handler to add components, and those are then asked too.
bool GameObject::SendMessage(std::string_view method, const std::string& arg) {
    bool any = false;
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->pendingDestroy_ && Messages::Invoke(components_[i].get(), method, arg)) any = true;
    if (!any) Log::Error("SendMessage " + std::string(method) + " has no receiver on " + name_);
    return any;
}

} // namespace plat
