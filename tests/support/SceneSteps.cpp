#include "support/SceneSteps.h"

#include <set>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UICamera.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace testsupport {

std::filesystem::path ShippedRes() { return std::filesystem::path(CLIENT_SOURCE_DIR) / "res"; }

plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(ShippedRes());
    // `files` is held by reference and must outlive the returned source; `res` is copied into it.
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}

StaticDataPool::TextSource NoTables() {
    return [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
}

void RegisterSceneComponents() {
    plat::RegisterPlatformComponents();
    RegisterUiFeature(FeaturePhase::Components);
}

void RegisterOnce(void (*registerFeature)()) {
    static std::set<void (*)()> registered;
    // A null function is ignored. The insert comes before the call, so a nested request for the
    // same function does nothing.
    if (registerFeature && registered.insert(registerFeature).second) registerFeature();
}

void PortraitScreen(plat::Runtime& rt, int width, int height) {
    rt.input().SetScreenSize(width, height);
    // An existing camera is kept, so calling again only changes the size.
    if (!plat::UICamera::Find(rt)) rt.Create("UICamera")->AddComponent<plat::UICamera>();
}

std::string StubPanelTemplate(int panelId, bool tween) {
    const std::string name(PanelIdName(panelId));
    // With `tween` true the useTween field is left out, and BasePanel's own default applies.
    return R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 }, { "type": "BasePanel", "panelIdString": ")" + name + R"(")" +
           (tween ? "" : R"(, "useTween": false)") + " } ] } }";
}

} // namespace testsupport
