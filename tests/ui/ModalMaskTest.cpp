#include "UiFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// A node that takes taps must be on the layer the UI camera listens to (a node without a layer is
// on layer 0, and a tap passes through it); a popup's mask must lie under everything else of its
// panel, the icons its code adds at depth 0 included.
void CollectTapFaults(const json& node, const std::string& path, std::optional<int> maskDepth, bool top,
                      std::vector<std::string>& faults) {
    if (!node.is_object()) return;
    bool collider = false, ownPanel = false;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const json& c : *comps) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", "");
            collider = collider || type == "BoxCollider";
            ownPanel = ownPanel || type == "UIPanel";
            if (maskDepth && !ownPanel && c.contains("width") && c.value("depth", 0) <= *maskDepth)
                faults.push_back(path + " depth " + std::to_string(c.value("depth", 0)) + " is not above the mask");
        }
    if (!top && ownPanel) maskDepth.reset(); // a panel of its own draws above the mask's
    if (collider && !node.contains("include") && node.value("layer", 0) != plat::UICamera::kEventLayer)
        faults.push_back(path + " takes taps on layer " + std::to_string(node.value("layer", 0)));
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const json& k : *kids) {
            if (top && k.value("name", "") == "Mask") {
                CollectTapFaults(k, path + "/Mask", std::nullopt, false, faults);
                continue;
            }
            CollectTapFaults(k, path + "/" + k.value("name", "?"), maskDepth, false, faults);
        }
}

// Each template under the source folder `dir`, with its path ("Folder/File.json:RootName").
void ForEachTemplate(const std::string& dir, const std::function<void(const std::string&, const json&, const json&)>& fn) {
    const std::filesystem::path base = std::filesystem::path(CLIENT_SOURCE_DIR) / dir;
    for (const auto& e : std::filesystem::recursive_directory_iterator(base)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) continue;
        const json& root = doc["root"];
        fn(std::filesystem::relative(e.path(), base).string() + ":" + root.value("name", "?"), root, doc);
    }
}

// The depth of a popup's mask (a root child named "Mask"), when it has one.
std::optional<int> MaskDepth(const json& root) {
    if (auto kids = root.find("children"); kids != root.end() && kids->is_array())
        for (const json& k : *kids)
            if (k.is_object() && k.value("name", "") == "Mask")
                if (auto comps = k.find("components"); comps != k.end() && comps->is_array())
                    for (const json& c : *comps)
                        if (c.is_object() && c.contains("width")) return c.value("depth", 0);
    return std::nullopt;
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
    std::vector<std::string> faults;
    int withColliders = 0;
    ForEachTemplate("res", [&](const std::string& path, const json& root, const json& doc) {
        if (doc.dump().find("BoxCollider") == std::string::npos) return;
        ++withColliders;
        CollectMaskFaults(root, path, faults);
    });
    EXPECT_GT(withColliders, 50); // the walk found the templates
    EXPECT_TRUE(faults.empty()) << json(faults).dump(1);
}

// Every interface template: what takes taps can be tapped, and nothing of a popup lies under its
// own mask (reward icons on many popups were both: on no layer, and level with the mask).
TEST(ModalMaskTemplates, TapTargetsAreOnTheEventLayerAndAboveTheirMask) {
    std::vector<std::string> faults;
    int masks = 0;
    ForEachTemplate("res/UI", [&](const std::string& path, const json& root, const json&) {
        const std::optional<int> mask = MaskDepth(root);
        masks += mask ? 1 : 0;
        if (mask && *mask >= 0) faults.push_back(path + "/Mask depth " + std::to_string(*mask) + " is level with added icons");
        CollectTapFaults(root, path, mask, true, faults);
    });
    EXPECT_GT(masks, 300); // the walk found the popups
    EXPECT_TRUE(faults.empty()) << json(faults).dump(1);
}
