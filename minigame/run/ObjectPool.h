#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/Math.h"
#include "startup/ObjectVo.h"

namespace plat {
class GameObject;
}
class FeiJiDragonEffect;

// The run's kinds of sub-pool, each holding its own sort of object; ObjectPool keeps them by key.

// Looping effects of obstacles, parked under the root object with their data kept.
class AnimPool : public ObjectVo {
public:
    using Effect = std::shared_ptr<FeiJiDragonEffect>;
    using ObjectVo::GetObject;
    using ObjectVo::NewObject;
    Effect GetObject(const std::string& eftName, plat::GameObject* pt, plat::Vec3 pos);
    Effect NewObject(const std::string& eftName, plat::GameObject* pt, plat::Vec3 pos);
    void PushObject(std::any obj) override;
    // Ends the view of every parked effect; live ones are not the pool's.
    void Clear() override;
};

// Loaded image assets by path; an asset that does not exist gives no object.
class ImagePool : public ObjectVo {
public:
    using ObjectVo::GetObject;
    using ObjectVo::NewObject;
    std::any GetObject(const std::string& source);
    std::any NewObject(const std::string& source);
};

// Obstacle and pickup objects of their templates (the run takes its own from the scene-object
// pool; these kinds serve callers that want a plain stack).
class EnemyPool : public ObjectVo {
public:
    std::any NewObject() override;
};
class ItemPool : public ObjectVo {
public:
    std::any NewObject() override;
};

// Name-keyed pools of the run's plain objects: "AnimPool|" + animation name for the obstacles'
// looping effects, "ImagePool|" + image path for the scenery's textures. One per player-data
// root; the one made last is the one the run uses.
class ObjectPool {
public:
    static ObjectPool* instance;

    ObjectPool();
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    std::shared_ptr<FeiJiDragonEffect> GetAnim(const std::string& eftName, plat::GameObject* pt, plat::Vec3 pos);
    void PushAnim(const std::string& resName, std::shared_ptr<FeiJiDragonEffect> effect);
    std::any GetImage(const std::string& eftName);
    void PushImage(const std::string& resName, std::any img);
    void ClearRes();

    std::map<std::string, std::unique_ptr<ObjectVo>> dicArray;

private:
    template <class Kind>
    Kind& SubPool(const std::string& key);
};
