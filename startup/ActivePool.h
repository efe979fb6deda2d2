#pragma once
#include <map>
#include <memory>
#include <string>

#include "startup/BasePool.h"

// Reuse of short-lived scene objects: one pool per template path, made on first use.
class ActivePool {
public:
    static ActivePool* instance;

    ActivePool();
    ~ActivePool();

    plat::GameObject* GetRes(const std::string& url, plat::GameObject* parent, plat::Vec3 pos, plat::Vec3 scale,
                             const EventParam& param = {}, const CallBackSceneObject& callback = {});
    // An empty path destroys the object instead of parking it.
    void PutRes(const std::string& url, plat::GameObject* goObj);
    // Destroys every parked object and drops the pools with their templates.
    void ClearRes();

    std::map<std::string, std::unique_ptr<BasePool>> dicArray;

private:
    BasePool& PoolOf(const std::string& url);
};
