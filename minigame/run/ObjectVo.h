#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
}
class FeiJiDragonEffect;

// One sub-pool of ObjectPool: a stack (last parked, first taken) and the count of objects it
// has made, which never goes down. The kinds below hold their own sort of object.
class ObjectVo {
public:
    virtual ~ObjectVo() = default;
    virtual std::any GetObject();
    virtual void PushObject(std::any obj);
    virtual std::any NewObject();
    virtual void Clear() {}

    std::vector<std::any> list;
    int index = 0;
};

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
