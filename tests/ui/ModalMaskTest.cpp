#include "UiFixture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"

namespace {

using nlohmann::json;

// A widget component's declared size.
bool WidgetSize(const json& c, float& w, float& h) {
    if (!c.contains("width") || !c.contains("height") || !c["width"].is_number() || !c["height"].is_number()) return false;
    w = c["width"].get<float>();
    h = c["height"].get<float>();
    return true;
}

void CollectMaskFaults(const json& node, const std::string& path, std::vector<std::string>& faults) {
    if (!node.is_object()) return;
    float w = 0, h = 0;
    bool screenWide = false;
    const json* collider = nullptr;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const json& c : *comps) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", "");
            if (type == "BoxCollider") collider = &c;
            else if (WidgetSize(c, w, h))
                // A 1280 x 720 backdrop is drawn stretched over the whole portrait screen.
                screenWide = screenWide || (w == 1280 && h == 720) || (w >= 720 && h >= 1280);
        }
    if (screenWide && collider) {
        const json size = collider->value("size", json::array());
        const bool covers = size.is_array() && size.size() >= 2 && size[0].is_number() && size[1].is_number() &&
                            size[0].get<float>() >= 720 && size[1].get<float>() >= 1280;
        if (!covers) faults.push_back(path + " collider " + size.dump());
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const json& k : *kids) CollectMaskFaults(k, path + "/" + k.value("name", "?"), faults);
}

} // namespace

// The dialog is modal: a tap in the bands above and below the old 720-tall collider lands on the
// dialog's mask, never on the screen beneath.
TEST_F(UiTest, ConfirmDialogMaskTakesTapsOverTheWholePortraitScreen) {
    runtime().input().SetScreenSize(720, 1280);
    plat::GameObject* beneath = runtime().Create("Beneath", center);
    beneath->SetLayer(plat::UICamera::kEventLayer);
    beneath->AddComponent<plat::UIPanel>()->SetDepth(-10);
    beneath->AddComponent<plat::UISprite>()->SetDimensions(720, 1280);
    beneath->AddComponent<plat::BoxCollider>()->size = {720, 1280, 0};
    int reached = 0;
    plat::UIEventListener::Get(beneath)->onClick = [&](plat::GameObject*) { ++reached; };
    // A tap at a pixel of the portrait screen, as the window sends it.
    auto tap = [this](float y) {
        runtime().input().PointerDown({360, y});
        Step();
        runtime().input().PointerUp({360, y});
        Step();
    };

    tap(640);
    ASSERT_EQ(reached, 1) << "the screen beneath takes taps while no dialog is open";

    ui->CreateConfirmPanel("确定要出售吗?", CallBackFunctionWithObject());
    Step();
    for (float y : {50.0f, 1230.0f, 640.0f}) {
        const int before = reached;
        tap(y);
        EXPECT_EQ(reached, before) << "a tap at y " << y << " reached the screen beneath the dialog";
    }
    EXPECT_TRUE(ui->HasConfirmPanel()); // the mask swallows taps; it does not close the dialog
}

// Every template's screen-wide mask: a collider on it covers what the mask draws, the whole
// portrait screen, so a modal panel cannot be tapped through above or below.
TEST(ModalMaskTemplates, ScreenWideMasksCollideOverTheWholeScreen) {
    const std::filesystem::path res = std::filesystem::path(CLIENT_SOURCE_DIR) / "res";
    std::vector<std::string> faults;
    int withColliders = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(res)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("root")) continue;
        const std::string text = doc.dump();
        if (text.find("BoxCollider") == std::string::npos) continue;
        ++withColliders;
        const json& root = doc["root"];
        CollectMaskFaults(root, std::filesystem::relative(e.path(), res).string() + ":" + root.value("name", "?"), faults);
    }
    EXPECT_GT(withColliders, 50); // the walk found the templates
    EXPECT_TRUE(faults.empty()) << json(faults).dump(1);
}
