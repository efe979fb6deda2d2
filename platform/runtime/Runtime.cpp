/*
 * Drives a world of objects one frame at a time: scene swaps, input hooks, queued calls, fixed
 * steps, start and update steps, waiting tasks, late steps, end-of-frame tasks, destroys and
 * drawing. Components sit in one creation-order list that the step loops walk by index; destroying
 * one only nulls its entry, and the end of a destroy pass closes the gaps. Start requests, tasks
 * and destroy requests are queued with weak handles and checked again at their turn, because an
 * earlier entry may have removed the target. A destroy requested inside a frame waits for the pass
 * before drawing.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Clone.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

namespace plat {

namespace {
Runtime* gCurrent = nullptr;
}

struct Runtime::Impl {
    struct Wait {
        Task::Handle h;
        detail::WaitKind kind;
        double until;
        std::function<bool()> pred;
    };
    struct SceneDef {
        SceneBuilder builder;
        int frames;
    };

    std::vector<Component*> order;     // creation order; null where destroyed
    std::vector<ObjRef> startQueue;
    std::vector<ObjRef> startRunning;
    // ResumeWaits swaps the two lists of a pair and walks the running one, so a resumed task that
    // waits again adds to the other list and does not disturb the walk.
    std::vector<Wait> waits, waitsRunning;
    std::vector<Wait> endWaits, endWaitsRunning;
    // Each with a handle taken when it was queued: an entry freed with an earlier one must not
    // be read again, not even to ask whether it still lives.
    std::vector<std::pair<GameObject*, ObjRef>> destroyObjects;
    std::vector<std::pair<Component*, ObjRef>> destroyComponents;
    std::vector<BoxCollider*> colliders;
    std::vector<size_t> triggerIndex; // scratch: places of the trigger boxes in colliders
    std::unordered_set<uint64_t> touching, touchingNow;
    std::vector<FrameHook*> hooks;
    std::map<std::string, SceneDef> scenes;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::function<void(const std::string&)>> sceneLoaded;
    // Roots that SwapScene keeps. These are bare pointers, so DestroyNow takes an object out of
    // here before it frees it.
    std::vector<GameObject*> survivors;
    bool orderDirty = false;
    Runtime* self = nullptr;

    void RunFixedSteps(int steps);
    void RunTriggers();
    void ResumeWaits(std::vector<Wait>& list, std::vector<Wait>& running, const Clock& clock);
};

Runtime::Runtime() : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->order.reserve(1024);
    gCurrent = this;
}

Runtime::~Runtime() {
    DestroyAll();
    if (gCurrent == this) gCurrent = nullptr;
}

void Runtime::DestroyAll() {
    // A suspended task's coroutine frame is freed only through its handle, so clearing the lists
    // without this loop would leak the waiting tasks.
    for (auto* list : {&impl_->waits, &impl_->endWaits})
        for (auto& w : *list) w.h.destroy();
    impl_->waits.clear();
    impl_->endWaits.clear();
    // Destroy every object without running steps on a half-torn world: disable, then destroyed.
    while (!roots_.empty()) DestroyNow(roots_.back().get());
}

Runtime* Runtime::Current() { return gCurrent; }

// ---- objects ----

GameObject* Runtime::Create(std::string name, GameObject* parent) {
    return Adopt(GameObject::NewInert(std::move(name)), parent);
}

// Takes the tree by value: when the parent is rejected the tree is freed on return and the caller
// gets nullptr. Under a valid parent the link and the child list are in place before MakeLive
// runs, so creation steps already see their position in the hierarchy. A root starts from an
// active state, a child from its parent's.
GameObject* Runtime::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject* raw = tree.get();
    if (parent) {
        if (!parent->IsLive() || parent->runtime_ != this) {
            Log::Error("Runtime.Adopt: parent is not part of this runtime");
            return nullptr;
        }
        raw->parent_ = parent;
        raw->WorldChanged();
        parent->children_.push_back(std::move(tree));
        raw->MakeLive(this, parent->activeInHierarchy_);
        parent->NotifyChildrenChanged();
    } else {
        roots_.push_back(std::move(tree));
        raw->MakeLive(this, true);
    }
    return raw;
}

GameObject* Runtime::Instantiate(const GameObject& original, GameObject* parent) {
    return Adopt(CloneTree(original), parent);
}

void Runtime::Destroy(GameObject* obj) {
    // The flag makes a repeated request a no-op, so an object enters the queue once however often
    // it is destroyed.
    if (!obj || obj->pendingDestroy_) return;
    obj->pendingDestroy_ = true;
    impl_->destroyObjects.emplace_back(obj, ObjRef(obj));
    // Outside a frame there is no later pass to wait for, so the queue is worked off here and obj
    // may be gone when this returns. During a running pass the entry is only queued, and that pass
    // picks it up.
    if (!inFrame_ && !destroying_) ProcessDestroys();
}

void Runtime::Destroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    impl_->destroyComponents.emplace_back(c, ObjRef(c));
    if (!inFrame_ && !destroying_) ProcessDestroys();
}

GameObject* Runtime::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

GameObject* Runtime::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    // "Root/a/b" looks up the root "Root" and hands it "a/b". Without a slash the whole path is
    // the root's name, since substr with npos takes everything.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Survival is kept per root, so marking a child keeps the whole tree it belongs to at the time
    // of the call.
    GameObject* root = obj->Root();
    if (std::find(impl_->survivors.begin(), impl_->survivors.end(), root) == impl_->survivors.end())
        impl_->survivors.push_back(root);
}

void Runtime::RegisterComponent(Component* c) {
    // The index lets DestroyComponentNow clear its entry without a search and gives the start
    // steps their creation order. It must change whenever the entry moves, as it does when
    // ProcessDestroys closes gaps.
    c->orderIndex_ = impl_->order.size();
    impl_->order.push_back(c);
}

void Runtime::QueueStart(Component* c) {
    // A component starts once and is queued at most once at a time. Frame clears startQueued_ when
    // it takes the entry, so one that was inactive then can be queued again.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    impl_->startQueue.push_back(ObjRef(c));
}

size_t Runtime::ComponentCount() const {
    size_t n = 0;
    for (auto* c : impl_->order) n += c != nullptr;
    return n;
}

size_t Runtime::PendingTaskCount() const { return impl_->waits.size() + impl_->endWaits.size(); }

// ---- destruction ----

static void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (auto& ch : o->children()) CollectSubtree(ch.get(), out);
}

void Runtime::DestroyComponentNow(Component* c) {
    // The flag is cleared before the call, so the disabled step does not run again for components
    // DestroyNow has already disabled.
    if (c->onEnabled_) {
        c->onEnabled_ = false;
        c->OnDisabled();
    }
    if (c->created_) c->OnDestroyed();
    if (c->orderIndex_ < impl_->order.size() && impl_->order[c->orderIndex_] == c) {
        // The entry is nulled, not erased: a step loop may be in the middle of the list, and
        // erasing would shift the later components under its index.
        impl_->order[c->orderIndex_] = nullptr;
        impl_->orderDirty = true;
    }
}

// Works in two passes over the subtree: first every enabled component is disabled, then the
// destroyed steps run. A destroyed step therefore finds the rest of the subtree disabled but still
// in memory, as nothing is freed until the top object is released at the end.
void Runtime::DestroyNow(GameObject* obj) {
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    for (auto* o : subtree) {
        o->pendingDestroy_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->onEnabled_) {
                c->onEnabled_ = false;
                c->OnDisabled();
            }
        }
    }
    for (auto* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(o->components_[i].get());
    auto& surv = impl_->survivors;
    surv.erase(std::remove(surv.begin(), surv.end(), obj), surv.end());
    if (GameObject* p = obj->parent_) {
        // Ownership moves to a local first, so the parent's child list no longer holds the object
        // when its destructor runs. A parent that is itself going away is not notified.
        auto owned = p->DetachChild(obj);
        if (!p->pendingDestroy_) p->NotifyChildrenChanged();
        owned.reset();
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& r) { return r.get() == obj; });
        if (it != roots_.end()) {
            auto owned = std::move(*it);
            roots_.erase(it);
            owned.reset();
        }
    }
}

void Runtime::ProcessDestroys() {
    if (destroying_) return;
    destroying_ = true;
    // Resets the flag on every way out, an exception included; if it stayed set, later calls would
    // return at once and nothing would be destroyed any more.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{destroying_};
    auto& objs = impl_->destroyObjects;
    auto& comps = impl_->destroyComponents;
    // Destroy steps may destroy more; keep going until both lists are empty.
    while (!objs.empty() || !comps.empty()) {
        // Loops by index and reads the size each time, because a destroy step may append to this
        // list and so reallocate it.
        for (size_t i = 0; i < comps.size(); ++i) {
            if (!comps[i].second.Alive()) continue;
            Component* c = comps[i].first;
            GameObject* o = c->owner_;
            if (o && o->pendingDestroy_) continue; // goes with its object
            DestroyComponentNow(c);
            if (o) {
                auto& v = o->components_;
                auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
                if (it != v.end()) {
                    // The component leaves the owner's list before it is freed, which happens when
                    // this local goes out of scope.
                    auto owned = std::move(*it);
                    v.erase(it);
                }
            }
        }
        comps.clear();
        for (size_t i = 0; i < objs.size(); ++i) {
            if (!objs[i].second.Alive()) continue; // went with an ancestor
            GameObject* o = objs[i].first;
            // Only the top-most pending object of a subtree destroys it.
            bool ancestorPending = false;
            // With a child queued before its parent, the child is skipped and the parent's entry
            // takes both. With the parent first, the child's handle is already dead when its turn
            // comes. The search starts at i because an ancestor counts only if its entry is still
            // to come.
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (p->pendingDestroy_ &&
                    std::find_if(objs.begin() + i, objs.end(), [p](const auto& e) { return e.first == p; }) != objs.end())
                    ancestorPending = true;
            if (ancestorPending) continue;
            DestroyNow(o);
        }
        objs.clear();
    }
    if (impl_->orderDirty) {
        auto& order = impl_->order;
        // Closes the gaps and keeps creation order: [A, null, C] becomes [A, C], and C's
        // orderIndex_ goes from 2 to 1. This waits until the destroy lists are empty, so the
        // indexes hold still while components are being removed.
        size_t w = 0;
        for (size_t r = 0; r < order.size(); ++r)
            if (order[r]) {
                order[r]->orderIndex_ = w;
                order[w++] = order[r];
            }
        order.resize(w);
        impl_->orderDirty = false;
    }
}

// ---- tasks ----

void Task::promise_type::unhandled_exception() { Log::Error("task ended by an uncaught exception"); }

void Runtime::StartTask(Component* owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return;
    // The runtime and owner must be set before the resume, since the body runs right here up to
    // its first wait and ScheduleWait reads the runtime from the promise. A task that ends without
    // waiting is freed at once.
    h.promise().runtime = this;
    h.promise().owner = ObjRef(owner);
    h.resume();
    if (h.done()) h.destroy();
}

void detail::ScheduleWait(Task::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    Runtime* rt = h.promise().runtime;
    if (!rt) {
        Log::Error("task awaited outside a runtime; it is dropped");
        return;
    }
    double until = 0;
    // Stores an absolute time: a wait of 2 game seconds made at time 10 ends in the first pass
    // where the time is 12 or more. The other kinds leave until at 0 and never read it.
    if (kind == WaitKind::GameSeconds) until = rt->clock_.time + seconds;
    if (kind == WaitKind::RealSeconds) until = rt->clock_.realtimeSinceStartup + seconds;
    auto& list = kind == WaitKind::EndOfFrame ? rt->impl_->endWaits : rt->impl_->waits;
    list.push_back({h, kind, until, std::move(pred)});
}

void Runtime::Impl::ResumeWaits(std::vector<Wait>& list, std::vector<Wait>& running, const Clock& clock) {
    running.swap(list); // resumed tasks that wait again land in `list`
    for (auto& w : running) {
        // A task whose owner is gone is freed without being resumed, so its body does not run on
        // against a destroyed component.
        if (!w.h.promise().owner.Alive()) {
            w.h.destroy();
            continue;
        }
        bool ready = true;
        switch (w.kind) {
        // An empty condition counts as met, so such a task goes on in this pass.
        case detail::WaitKind::Until: ready = !w.pred || w.pred(); break;
        case detail::WaitKind::GameSeconds: ready = clock.time >= w.until; break;
        case detail::WaitKind::RealSeconds: ready = clock.realtimeSinceStartup >= w.until; break;
        // The remaining kinds have no condition to check and are ready as soon as a pass reaches
        // them.
        default: break;
        }
        // The owner may have been destroyed by the condition itself.
        if (ready && !w.h.promise().owner.Alive()) {
            w.h.destroy();
            continue;
        }
        if (!ready) {
            list.push_back(std::move(w));
            continue;
        }
        Task::Handle h = w.h;
        h.resume();
        if (h.done()) h.destroy();
    }
    running.clear();
}

// ---- physics ----

void BoxCollider::OnEnabled() {
    if (auto* rt = gameObject()->runtime()) rt->impl_->colliders.push_back(this);
}

void BoxCollider::OnDisabled() {
    if (auto* rt = gameObject()->runtime()) {
        auto& v = rt->impl_->colliders;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Runtime::Impl::RunTriggers() {
    // Collects the pairs that overlap in this step and compares them with those of the step
    // before; a pair found only now is an entry.
    touchingNow.clear();
    const size_t n = colliders.size();
    // Only pairs with a trigger in them can enter, so a screen full of UI colliders costs one
    // pass per trigger instead of a test of every pair.
    triggerIndex.clear();
    for (size_t i = 0; i < n; ++i)
        if (colliders[i]->isTrigger) triggerIndex.push_back(i);
    for (size_t t : triggerIndex)
        for (size_t k = 0; k < n; ++k) {
            // With triggers at places 1 and 3, the pair is tested at t = 1, k = 3 and skipped at t
            // = 3, k = 1. A plain box at place 0 is still tested against both.
            if (k == t || (colliders[k]->isTrigger && k < t)) continue; // two triggers: once
            BoxCollider* a = colliders[t < k ? t : k];
            BoxCollider* b = colliders[t < k ? k : t];
            if (!a->Overlaps(*b)) continue;
            ObjRef ra(a), rb(b);
            // The smaller handle key always goes first, so a pair gets the same key even if the
            // boxes change places in the list between steps.
            const uint64_t key = ra.Key() < rb.Key() ? (ra.Key() * 1000003u) ^ rb.Key() : (rb.Key() * 1000003u) ^ ra.Key();
            // Recorded before the check for an old contact, so a lasting overlap stays known and
            // does not enter again in the next step.
            touchingNow.insert(key);
            if (touching.count(key)) continue;
            // Entering: tell every component of both objects.
            GameObject* oa = a->gameObject();
            GameObject* ob = b->gameObject();
            for (size_t c = 0; c < oa->components().size(); ++c) oa->components()[c]->OnTriggerEnter(*b);
            if (!ra.Alive() || !rb.Alive()) continue;
            for (size_t c = 0; c < ob->components().size(); ++c) ob->components()[c]->OnTriggerEnter(*a);
            if (colliders.size() != n) return; // a handler changed the set; finish next step
        }
    // Pairs that no longer overlap drop out here, so they can enter again when they next meet.
    touching.swap(touchingNow);
}

void Runtime::Impl::RunFixedSteps(int steps) {
    Clock& clock = self->clock_;
    // FixedUpdate sees the fixed step as deltaTime; the frame's own value is kept here and put
    // back afterwards for the Update steps.
    const double frameDelta = clock.deltaTime;
    for (int s = 0; s < steps; ++s) {
        clock.inFixedStep = true;
        clock.fixedTime += clock.fixedDeltaTime;
        clock.deltaTime = clock.fixedDeltaTime;
        // The count is taken before the loop, so a component created by a step first takes part in
        // a later one.
        const size_t count = order.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = order[i];
            if (c && c->started_ && !c->pendingDestroy_ && c->IsActiveAndEnabled()) c->FixedUpdate();
        }
        if (!colliders.empty()) RunTriggers();
    }
    clock.inFixedStep = false;
    clock.deltaTime = frameDelta;
}

// ---- frame ----

void Runtime::Frame(double realDelta, double wallDelta) {
    // With several runtimes, Current() follows the one whose frame ran last, not just the one made
    // last.
    gCurrent = this;
    inFrame_ = true;
    const int fixedSteps = clock_.Advance(realDelta, wallDelta);

    RunSceneLoads();
    for (size_t i = 0; i < impl_->hooks.size(); ++i) impl_->hooks[i]->OnInput(*this);
    MainQueue::Instance().Drain();

    impl_->RunFixedSteps(fixedSteps);

    // Start steps of everything that became active since the last frame, in creation order.
    impl_->startRunning.swap(impl_->startQueue);
    std::sort(impl_->startRunning.begin(), impl_->startRunning.end(), [](const ObjRef& a, const ObjRef& b) {
        auto* ca = static_cast<Component*>(a.Get());
        auto* cb = static_cast<Component*>(b.Get());
        // Handles whose component is gone sort to the end, which keeps the ordering consistent for
        // std::sort; the loop below skips them.
        if (!ca || !cb) return ca != nullptr && cb == nullptr;
        return ca->orderIndex_ < cb->orderIndex_;
    });
    for (auto& ref : impl_->startRunning) {
        auto* c = static_cast<Component*>(ref.Get());
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->pendingDestroy_) continue;
        if (!c->IsActiveAndEnabled()) continue; // queued again when it next becomes active
        // Set before the call, so a Start step that toggles its own component does not queue it
        // again.
        c->started_ = true;
        c->Start();
    }
    impl_->startRunning.clear();

    // Taken after the start steps and used for Update and LateUpdate alike. Components created
    // during Start are counted but not yet started, so they are passed over.
    const size_t count = impl_->order.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = impl_->order[i];
        if (c && c->started_ && !c->pendingDestroy_ && c->IsActiveAndEnabled()) c->Update();
    }

    impl_->ResumeWaits(impl_->waits, impl_->waitsRunning, clock_);

    for (size_t i = 0; i < count && i < impl_->order.size(); ++i) {
        Component* c = impl_->order[i];
        if (c && c->started_ && !c->pendingDestroy_ && c->IsActiveAndEnabled()) c->LateUpdate();
    }
    // Comes after the late steps, so a task resumed above that now waits for the end of the frame
    // goes on in this same frame.
    impl_->ResumeWaits(impl_->endWaits, impl_->endWaitsRunning, clock_);

    ProcessDestroys();
    for (size_t i = 0; i < impl_->hooks.size(); ++i) impl_->hooks[i]->OnRender(*this);
    input_.EndFrame();
    inFrame_ = false;
}

// ---- scenes ----

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder, int frames) {
    // At least one frame, because RunSceneLoads divides by this number for its progress.
    impl_->scenes[name] = {std::move(builder), frames < 1 ? 1 : frames};
}

bool Runtime::HasScene(const std::string& name) const { return impl_->scenes.count(name) != 0; }

// During a frame the old roots are only marked here and still exist while the builder and the
// listeners run; they go in the destroy pass before drawing. Outside a frame they are gone before
// the builder starts.
void Runtime::SwapScene(const std::string& name) {
    // Collected first, because outside a frame Destroy removes entries from roots_ at once and
    // would break a loop over it.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (std::find(impl_->survivors.begin(), impl_->survivors.end(), r.get()) == impl_->survivors.end())
            doomed.push_back(r.get());
    for (auto* r : doomed) Destroy(r);
    activeScene_ = name;
    auto it = impl_->scenes.find(name);
    if (it != impl_->scenes.end() && it->second.builder) it->second.builder(*this);
    for (size_t i = 0; i < impl_->sceneLoaded.size(); ++i) impl_->sceneLoaded[i](name);
}

bool Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
        return false;
    }
    SwapScene(name);
    return true;
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    load->totalFrames = impl_->scenes[name].frames;
    load->framesLeft = load->totalFrames;
    impl_->loads.push_back(load);
    return load;
}

void Runtime::RunSceneLoads() {
    auto& loads = impl_->loads;
    for (size_t i = 0; i < loads.size();) {
        // Holds its own reference, since the erase below drops the list's one while the load is
        // still in use.
        auto load = loads[i];
        if (load->swapNextFrame) {
            loads.erase(loads.begin() + long(i));
            load->progress = 1;
            load->isDone = true;
            SwapScene(load->sceneName);
            // No step forward here: the erase has moved the next load into place i.
            continue;
        }
        if (load->framesLeft > 0) {
            --load->framesLeft;
            // With 9 frames, progress rises by 0.1 a frame to 0.9 in the ninth, and the swap
            // follows in the tenth.
            load->progress = 0.9f * float(load->totalFrames - load->framesLeft) / float(load->totalFrames);
        }
        if (load->framesLeft == 0) {
            load->progress = 0.9f;
            // Checked again each frame once the countdown is over, so a load held back by the flag
            // goes on in the frame after it is set.
            if (load->allowSceneActivation) load->swapNextFrame = true;
        }
        ++i;
    }
}

void Runtime::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    impl_->sceneLoaded.push_back(std::move(fn));
}

const std::vector<BoxCollider*>& Runtime::colliders() const { return impl_->colliders; }

void Runtime::AddHook(FrameHook* hook) { impl_->hooks.push_back(hook); }

void Runtime::RemoveHook(FrameHook* hook) {
    auto& v = impl_->hooks;
    v.erase(std::remove(v.begin(), v.end(), hook), v.end());
}

bool Runtime::SendToRoot(std::string_view objectName, std::string_view method, const std::string& text) {
    GameObject* root = FindRoot(objectName);
    if (!root) {
        Log::Error("native callback " + std::string(method) + " for missing object " + std::string(objectName));
        return false;
    }
    return root->SendMessage(method, text);
}

void Runtime::Quit() {
    // An application quits once: the game asks for it (the exit question's OK) and the host quits
    // again when its loop ends, and a quit step that stores or sends must not run a second time.
    if (quitRequested_) return;
    for (size_t i = 0; i < impl_->order.size(); ++i)
        if (Component* c = impl_->order[i]; c && c->created_) c->OnApplicationQuit();
    quitRequested_ = true;
}

} // namespace plat
