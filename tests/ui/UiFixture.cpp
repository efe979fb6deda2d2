#include "UiFixture.h"

#include <filesystem>

#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"

namespace {

plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res");
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}

} // namespace

UiTest::UiTest() : cache(FilesThenRes(files)), driver(runtime(), [this] { Step(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    PanelLoader::SetCache(&cache);
    UIManager::hooks = {};
    runtime().input().SetScreenSize(1280, 720);
    driver.EnsureCamera();
    root = runtime().Create("UIRoot");
    center = runtime().Create("Center", root);
    ui = root->AddComponent<TestSceneManager>();
    ui->center = center;
}

UiTest::~UiTest() {
    PanelLoader::SetCache(nullptr);
    UIManager::hooks = {};
}

void UiTest::Step(double dt) {
    runtime().Frame(dt);
    timeLine.Update();
}

void UiTest::AdvanceTime(double seconds) {
    while (seconds > 1e-9) {
        const double dt = seconds < kFrame ? seconds : kFrame;
        Step(dt);
        seconds -= dt;
    }
}

std::string UiTest::PathOf(int id) const { return std::string(PanelTemplateTable::TablePath(id)); }

void UiTest::AddPanel(int id, bool tween, bool closeBg, const std::vector<int>& extraDepths) {
    const std::string name(PanelIdName(id));
    std::string children;
    if (closeBg)
        children += R"({ "name": "Bg", "layer": 20, "components": [ { "type": "UISprite", "width": 1280, "height": 720 },
            { "type": "BoxCollider", "size": [1280, 720, 0] } ] },)";
    children += R"({ "name": "Window", "components": [ { "type": "TweenScale", "from": [0.8, 0.8, 1], "to": [1, 1, 1],
        "duration": 0.2 } ] })";
    for (size_t i = 0; i < extraDepths.size(); ++i)
        children += R"(, { "name": "Sub)" + std::to_string(i) + R"(", "components": [ { "type": "UIPanel", "depth": )" +
                    std::to_string(extraDepths[i]) + " } ] }";
    files[PathOf(id)] = R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 },
        { "type": "BasePanel", "panelIdString": ")" + name + R"(", "tweens": [)" +
                        (tween ? R"("Window:TweenScale")" : "") + R"(], "btnCloseBg": )" +
                        (closeBg ? R"("Bg")" : "null") + R"( } ],
        "children": [ )" + children + " ] } }";
}

int UiTest::RootDepth(plat::GameObject* go) const { return go->GetComponent<plat::UIPanel>()->depth(); }

std::vector<int> UiTest::OpenIds() const {
    std::vector<int> ids;
    for (const auto& ref : ui->goList)
        if (ref) ids.push_back(ref->GetComponent<BasePanel>()->intPanelId);
    return ids;
}
