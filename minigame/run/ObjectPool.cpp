/*
 * Keeps effects and images for reuse during a run, in one stack per kind and name. A request goes
 * through SubPool to the stack for its key, which hands out the last parked object or makes a new
 * one; a push takes the same way back. Callers must push under the name they asked with, or the
 * object lands in another stack.
 */
#include "minigame/run/ObjectPool.h"

#include "core/AssetSource.h"
#include "core/GameMain.h"
#include "core/Tools.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "platform/runtime/GameObject.h"

namespace {
// The list must not be empty, as back() has no element to give then. An entry of another type
// comes out as an empty T, which callers have to test.
template <class T>
T Pop(std::vector<std::any>& list) {
    std::any top = std::move(list.back());
    list.pop_back();
    T* held = std::any_cast<T>(&top);
    return held ? *held : T{};
}
} // namespace

ObjectPool* ObjectPool::instance = nullptr;

ObjectPool::ObjectPool() { instance = this; }

ObjectPool::~ObjectPool() {
    // An older pool that dies after a newer one was made must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
}

template <class Kind>
Kind& ObjectPool::SubPool(const std::string& key) {
    // The index operator adds an empty slot for a new key, so a push can also be the first use of
    // a sub-pool.
    std::unique_ptr<ObjectVo>& pool = dicArray[key];
    if (!pool) pool = std::make_unique<Kind>();
    // A key's kind is fixed by its prefix, so the cast holds.
    return static_cast<Kind&>(*pool);
}

std::shared_ptr<FeiJiDragonEffect> ObjectPool::GetAnim(const std::string& eftName, plat::GameObject* pt, plat::Vec3 pos) {
    return SubPool<AnimPool>("AnimPool|" + eftName).GetObject(eftName, pt, pos);
}

void ObjectPool::PushAnim(const std::string& resName, std::shared_ptr<FeiJiDragonEffect> effect) {
    SubPool<AnimPool>("AnimPool|" + resName).PushObject(std::move(effect));
}

std::any ObjectPool::GetImage(const std::string& eftName) { return SubPool<ImagePool>("ImagePool|" + eftName).GetObject(eftName); }

void ObjectPool::PushImage(const std::string& resName, std::any img) {
    SubPool<ImagePool>("ImagePool|" + resName).PushObject(std::move(img));
}

void ObjectPool::ClearRes() {
    // Clear has to run before the map is emptied, because it is what ends the views of parked
    // effects.
    for (auto& [key, pool] : dicArray) pool->Clear();
    dicArray.clear();
}

AnimPool::Effect AnimPool::GetObject(const std::string& eftName, plat::GameObject* pt, plat::Vec3 pos) {
    if (list.empty()) return NewObject(eftName, pt, pos);
    Effect effect = Pop<Effect>(list);
    if (!effect) return NewObject(eftName, pt, pos);
    if (plat::GameObject* v = effect->eftView.view()) {
        // The last user may have moved, turned or scaled the view, so its whole placement is set
        // again.
        v->SetParent(pt);
        v->SetActive(true);
        v->SetLocalEulerAngles({0, 0, 0});
        v->SetLocalScale({100, 100, 1});
        v->SetLocalPosition(pos);
    }
    return effect;
}

AnimPool::Effect AnimPool::NewObject(const std::string& eftName, plat::GameObject* pt, plat::Vec3 pos) {
    // Called for the base's count of made objects; its result is not used.
    ObjectVo::NewObject();
    return FeiJiDragonEffect::Create(eftName, pt, pos, 0);
}

// Drops anything that is not a non-null effect. The view moves under the root object so that it no
// longer depends on the parent it was shown on.
void AnimPool::PushObject(std::any obj) {
    Effect* effect = std::any_cast<Effect>(&obj);
    if (!effect || !*effect) return;
    plat::GameObject* v = (*effect)->eftView.view();
    if (v && GameMain::instance) v->SetParent(GameMain::instance->gameObject());
    list.push_back(*effect);
    if (v) v->SetActive(false);
}

void AnimPool::Clear() {
    ObjectVo::Clear();
    // Counts down from the size at the start, since Pop shortens the list on each pass.
    for (size_t n = list.size(); n > 0; --n)
        if (Effect effect = Pop<Effect>(list)) effect->eftView.Destroy();
    list.clear();
}

std::any ImagePool::GetObject(const std::string& source) {
    if (list.empty()) return NewObject(source);
    std::any top = std::move(list.back());
    list.pop_back();
    return top;
}

std::any ImagePool::NewObject(const std::string& source) {
    ObjectVo::NewObject();
    AssetSource::AssetPtr asset = AssetSource::Load(source);
    // Returns an empty any rather than one holding a null pointer, so has_value tells whether
    // there is an image.
    if (!asset) return {};
    return asset;
}

std::any EnemyPool::NewObject() {
    ObjectVo::NewObject();
    return Tools::CreateSceneObject("UI/FeiJi/FeiJiBattlePanel/Other/Enemy", nullptr, {0, 0, 0}, {1, 1, 1});
}

std::any ItemPool::NewObject() {
    ObjectVo::NewObject();
    return Tools::CreateSceneObject("UI/FeiJi/FeiJiBattlePanel/Other/Item", nullptr, {0, 0, 0}, {1, 1, 1});
}
