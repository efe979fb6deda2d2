/*
 * Lends out scene objects of one template and takes them back for reuse. GetRes prefers a parked
 * object and otherwise builds one from the template, which is loaded on first need and kept in
 * bundle. PutRes hides an object and puts it at the end of the list GetRes takes from.
 */
#include "startup/BasePool.h"

#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/templates/TemplateCache.h"

namespace {
plat::GameObject* RootObject() { return GameMain::instance ? GameMain::instance->gameObject() : nullptr; }

void Place(plat::GameObject* obj, plat::Vec3 pos, plat::Vec3 scale) {
    obj->SetLocalPosition(pos);
    obj->SetLocalScale(scale);
    obj->SetLocalEulerAngles({});
}
} // namespace

BasePool::BasePool(std::string resUrl) : url(std::move(resUrl)) {}

// Defined here because destroying prototype_ needs the complete TemplateCache type, which the
// header merely declares.
BasePool::~BasePool() = default;

plat::GameObject* BasePool::MakeObject(plat::GameObject* parent) {
    if (!bundle) return nullptr;
    if (bundle->kind != plat::AssetKind::Template) {
        plat::Log::Error(url + " is no template");
        return nullptr;
    }
    // The parent's runtime is preferred, so the new object lives in the same one as its parent.
    plat::Runtime* rt = parent && parent->runtime() ? parent->runtime() : plat::Runtime::Current();
    if (!rt) return nullptr;
    if (!prototype_) {
        // The pool keeps the template it loaded; includes inside it are found like any resource.
        prototype_ = std::make_unique<plat::TemplateCache>(
            [asset = bundle, self = url](const std::string& path) -> std::optional<std::string> {
                if (path == self) return asset->data;
                return ResourceManager::TemplateText(path);
            });
    }
    return prototype_->Instantiate(*rt, url, parent);
}

plat::GameObject* BasePool::GetRes(plat::GameObject* parent, plat::Vec3 pos, plat::Vec3 scale, const EventParam& param,
                                   const CallBackSceneObject& callback) {
    plat::GameObject* obj = nullptr;
    while (!goList.empty() && !obj) {
        obj = static_cast<plat::GameObject*>(goList.front().Get());
        // The handle leaves the list before it is judged, so dead entries are cleared out on the
        // way to a usable one.
        goList.erase(goList.begin());
        if (obj && obj->IsDestroying()) obj = nullptr;
    }
    if (obj) {
        obj->SetParent(parent);
        obj->SetActive(true);
        // A parked object still has the transform of its last use.
        Place(obj, pos, scale);
    } else {
        // A failed load leaves bundle null, so the next call tries again.
        if (!bundle) {
            bundle = ResourceManager::StartLoadResource(url);
            if (!bundle) plat::Log::Error(url + " no url res");
        }
        obj = MakeObject(parent);
        if (obj) Place(obj, pos, scale);
    }
    if (obj) ReplaceUnSupportShader(obj);
    // Runs on failure too, with a null object, so callbacks must check it.
    if (callback) callback(obj, param);
    return obj;
}

void BasePool::PutRes(plat::GameObject* goObj) {
    if (!goObj) return;
    goObj->SetParent(RootObject());
    goList.push_back(plat::ObjRef(goObj));
    goObj->SetActive(false);
}

void BasePool::Clear() {
    for (auto it = goList.rbegin(); it != goList.rend(); ++it) {
        auto* obj = static_cast<plat::GameObject*>(it->Get());
        if (obj && obj->runtime()) obj->runtime()->Destroy(obj);
    }
    goList.clear();
}

void BasePool::ReplaceUnSupportShader(plat::GameObject* goObj) { PATCH_HOOK("BasePool.ReplaceUnSupportShader", goObj); }
