#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"
#include "startup/ResourceManager.h"

namespace plat {
class GameObject;
class TemplateCache;
} // namespace plat

// (scene object or none, parameter object)
using CallBackSceneObject = std::function<void(plat::GameObject*, const EventParam&)>;

// Parked scene objects of one template path, handed out again oldest first.
class BasePool {
public:
    explicit BasePool(std::string resUrl);
    ~BasePool();
    BasePool(const BasePool&) = delete;
    BasePool& operator=(const BasePool&) = delete;

    plat::GameObject* GetRes(plat::GameObject* parent, plat::Vec3 pos, plat::Vec3 scale, const EventParam& param = {},
                             const CallBackSceneObject& callback = {});
    // Parks the object, inactive, under the root object.
    void PutRes(plat::GameObject* goObj);
    // Destroys every parked object, last first; the template stays.
    void Clear();
    // Run on every object handed out; the client's own code does nothing here, a script patch may.
    void ReplaceUnSupportShader(plat::GameObject* goObj);

    std::string url;
    // Weak handles: a parked object destroyed by someone else is skipped, never handed out.
    std::vector<plat::ObjRef> goList;
    AssetPtr bundle;

private:
    plat::GameObject* MakeObject(plat::GameObject* parent);
    std::unique_ptr<plat::TemplateCache> prototype_;
};
