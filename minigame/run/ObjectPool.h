#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

#include "minigame/run/ObjectVo.h"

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
