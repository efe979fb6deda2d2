#include "minigame/run/ObjectPool.h"

#include "minigame/run/FeiJiDragonEffect.h"

ObjectPool* ObjectPool::instance = nullptr;

ObjectPool::ObjectPool() { instance = this; }

ObjectPool::~ObjectPool() {
    if (instance == this) instance = nullptr;
}

template <class Kind>
Kind& ObjectPool::SubPool(const std::string& key) {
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
    for (auto& [key, pool] : dicArray) pool->Clear();
    dicArray.clear();
}
