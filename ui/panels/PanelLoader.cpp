#include "ui/panels/PanelLoader.h"

#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "ui/BaseScene.h"
#include "ui/ReLinkPanel.h"
#include "ui/RestartScene.h"
#include "ui/anim/AnimComponents.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/ClickClose.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/HeiDi.h"
#include "ui/panels/PaoMaDengPanel.h"
#include "ui/panels/PublicTipPanel.h"
#include "ui/panels/TipsPanel.h"
#include "ui/panels/UIEffectQueue.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiRegistration.h"
#include "ui/panels/WaitingPanel.h"
#include "ui/render/ChangeMaterialRQ.h"
#include "ui/render/ChangeMaterialRQForChildren.h"
#include "ui/render/ChangeRenderQ.h"
#include "ui/render/MetarialChange.h"
#include "ui/render/SelfRenderQueueSorter.h"
#include "ui/script/LuaBasePanel.h"
#include "ui/script/LuaEndlessScrollBar.h"
#include "ui/script/ScriptCallTool.h"
#include "ui/widgets/TweenScrollView.h"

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

void RegisterUiComponents() {
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<BasePanel>();
    r.Register<ClickClose>();
    r.Register<HeiDi>();
    r.Register<ConfirmPanel>();
    r.Register<TipsPanel>();
    r.Register<PaoMaDengPanel>();
    r.Register<PublicTipPanel>();
    r.Register<WaitingPanel>();
    r.Register<UIManager>();
    r.Register<ReLinkPanel>();
    r.Register<BaseScene>();
    r.Register<RestartScene>();
    r.Register<UIEffectQueue>();
    r.Register<SelfRenderQueueSorter>();
    r.Register<ChangeRenderQ>();
    r.Register<ChangeMaterialRQ>();
    r.Register<ChangeMaterialRQForChildren>();
    r.Register<MetarialChange>();
    RegisterUiWidgetComponents(r);
    r.Register<EndlessScrollView>();
    r.Register<EndlessScrollerBar>();
    r.Register<TweenScrollView>();
    r.Register<LuaBasePanel>();
    r.Register<LuaEndlessScrollBar>();
    RegisterUiAnimComponents(r);
    // Scripts find the ScriptCallTool table from the first script of the run on.
    ScriptCallTool::getLuaEnv();
}
