/*
 * Makes live copies of UI templates through one shared cache and resets their local position and
 * scale. The installed cache is held by plain pointer and not owned, so it must outlive its use
 * here; SetCache(nullptr) brings back the fallback.
 */
#include "ui/panels/PanelLoader.h"

#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"

namespace {
plat::TemplateCache* g_cache = nullptr;
} // namespace

void PanelLoader::SetCache(plat::TemplateCache* cache) { g_cache = cache; }

plat::TemplateCache& PanelLoader::Cache() {
    if (g_cache) return *g_cache;
    static plat::TemplateCache fallback;
    return fallback;
}

plat::GameObject* PanelLoader::Instantiate(const std::string& path, plat::GameObject* parent) {
    // The parent's runtime comes before the current one, so that a copy joins its parent's.
    plat::Runtime* rt = parent && parent->runtime() ? parent->runtime() : plat::Runtime::Current();
    if (!rt) {
        plat::Log::Error("UI: no runtime to make " + path);
        return nullptr;
    }
    plat::GameObject* go = Cache().Instantiate(*rt, path, parent);
    if (!go) return nullptr;
    go->SetLocalPosition({0, 0, 0});
    go->SetLocalScale({1, 1, 1});
    return go;
}
