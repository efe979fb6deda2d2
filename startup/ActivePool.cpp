/*
 * Hands each request to the pool of its template path; the latest ActivePool built is the one
 * reached through instance.
 */
#include "startup/ActivePool.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

ActivePool* ActivePool::instance = nullptr;

ActivePool::ActivePool() { instance = this; }

ActivePool::~ActivePool() {
    // A newer pool may have registered itself meanwhile; its pointer must survive.
    if (instance == this) instance = nullptr;
}

BasePool& ActivePool::PoolOf(const std::string& url) {
    // The lookup inserts a null entry for a new path, which is filled right away.
    auto& pool = dicArray[url];
    if (!pool) pool = std::make_unique<BasePool>(url);
    return *pool;
}

plat::GameObject* ActivePool::GetRes(const std::string& url, plat::GameObject* parent, plat::Vec3 pos,
                                     plat::Vec3 scale, const EventParam& param, const CallBackSceneObject& callback) {
    return PoolOf(url).GetRes(parent, pos, scale, param, callback);
}

void ActivePool::PutRes(const std::string& url, plat::GameObject* goObj) {
    if (!goObj) return;
    if (url.empty()) {
        if (goObj->runtime()) goObj->runtime()->Destroy(goObj);
        return;
    }
    PoolOf(url).PutRes(goObj);
}

void ActivePool::ClearRes() {
    // Objects still handed out are not touched.
    for (auto& [url, pool] : dicArray) pool->Clear();
    dicArray.clear();
}
