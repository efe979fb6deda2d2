// The shop screen on the endless tab with six stock lists of 200 entries and 500 units bought:
// pd 1052 through the player-data root, the model (purchase counts included) and the redraw of
// the visible rows, against parsing the same text alone with the same JSON reader, in the same
// run. The rows built stay bounded by the list's window whatever the stock holds.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ClientLayers.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopPanel.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticShopPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "ScreenTiming.h"

namespace {

constexpr int kEntries = 200;
constexpr int kBought = 500;
const char* const kLists[] = {"jinbiShop", "zuanshiShop", "wujingShop", "jjcShop", "tzShop", "yzShop"};

std::string State() {
    nlohmann::json m = {{"pd", 1052}, {"flashTime", 0}};
    for (int s = 0; s < 6; ++s) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < kEntries; ++i) list.push_back((s + 1) * 10000 + i);
        m[kLists[s]] = list;
    }
    nlohmann::json had = nlohmann::json::array();
    for (int i = 0; i < kBought; ++i) had.push_back(30000 + (i * 7) % kEntries);
    m["hadBuys"] = had;
    for (const char* k : {"jinbiShuaXin", "zuanshiShuaXin", "wujingShuaXin", "jjShuaXin", "tzShuaXin", "yzShuaXin"}) m[k] = 10;
    return m.dump();
}

struct ShopScene : PanelScene {
    ShopPanel* panel = nullptr;

    ShopScene()
        : PanelScene([] {
              RegisterHeroFeature(FeaturePhase::Components);
              RunFeatureRegistrations(ClientLayer::shop());
          }) {
        pool->shopDataVo = pool->factories.shopDataVo ? pool->factories.shopDataVo() : nullptr;
        tables.staticShopPool = std::make_unique<StaticShopPool>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        for (int level = 10; level <= 200; level += 10) {
            StaticEquipVo& e = tables.staticEquipPool->datapool.emplace_back();
            e.id = e.templateId = 900000 + level;
            e.zhuangdeng = level;
            e.color = 3;
        }
        // Endless rows: eight goods, then equipment whose level rises every four entries.
        for (int s = 0; s < 6; ++s)
            for (int i = 0; i < kEntries; ++i) {
                StaticShopVo& r = tables.staticShopPool->datapool.emplace_back();
                r.recordId = (s + 1) * 10000 + i;
                r.shopId = s + 1;
                r.itemType = i < 8 ? 19 : 6;
                r.itemId = i < 8 ? 0 : 900000 + 10 * (1 + (i / 4) % 20);
                r.costType = 26;
                r.costValue = 10 + i;
                r.maxNum = 3;
            }
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::ShopPanel);
        panel = go ? go->GetComponent<ShopPanel>() : nullptr;
        if (panel) panel->ChangeRadio(ShopPanel::P_WUJINBI);
        rt.Frame(0);
        rt.Frame(0);
    }
    ~ShopScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    ShopScene scene;
    if (!scene.panel || !scene.pool->shopDataVo) {
        std::fprintf(stderr, "shop_screen: the shop screen did not open\n");
        return 1;
    }
    // Two rows of goods, then 48 rows of four pieces of one level each.
    const int rc = ScreenTiming("shop_screen", "state", State(), *scene.pool, *scene.panel->scroller, 50);
    std::printf("(check: %d bought of row 30000)\n", scene.pool->shopDataVo->HadBuyNum(30000));
    return rc;
}
