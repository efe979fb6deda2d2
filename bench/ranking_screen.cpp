// The ranking screen on the blood-arena tab receiving a board of 100 rows with full line-ups
// (six heroes and five substitutes each): pd 1041 through the player-data root, the model and
// the screen's redraw, against parsing the same text alone with the same JSON reader, in the
// same run. The rows built stay bounded by the list's window whatever the board holds.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/ranking/RankModel.h"

#include "RankBoard.h"
#include "shop/ranking/RankingPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

#include "PanelScene.h"
#include "ScreenTiming.h"
#include "support/RegisterFeatures.h"

namespace {

constexpr int kRows = 100;

std::string Board() {
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < kRows; ++r) {
        nlohmann::json heroes = RankHeroes(6, r);
        heroes[2] = {{"templateId", 80000001}};
        rows.push_back({{"rank", r + 1}, {"roleId", "role" + std::to_string(r)}, {"templateId", 10001 + r % 40},
                        {"roleName", "玩家" + std::to_string(r)}, {"level", 120 - r / 2}, {"jifen", 5000 - r * 13},
                        {"zhuanshen", r % 5}, {"mainRoleZhanli", 900000 - r * 1000}, {"heros", heroes},
                        {"tibus", RankHeroes(5, r + 7)}});
    }
    nlohmann::json me = {{"rank", 0}, {"roleId", "me"}, {"templateId", 10001}, {"roleName", "我"}, {"heros", RankHeroes(6, 3)}};
    return nlohmann::json{{"pd", 1041}, {"rankType", 8}, {"meRank", me}, {"roleList", rows}}.dump();
}

struct RankingScene : PanelScene {
    RankingPanel* panel = nullptr;

    RankingScene()
        : PanelScene([] {
              RegisterHeroFeature(FeaturePhase::Components);
              RunFeatureRegistrations(ClientLayer::shop());
              testsupport::RegisterComponents(ClientLayer::hub()); // the resource strip the screen's template holds
          }) {
        pool->rankModel = pool->factories.rankModel ? pool->factories.rankModel() : nullptr;
        plat::GameObject* root = rt.Create("UIRoot");
        UIManager* ui = root->AddComponent<UIManager>();
        ui->center = rt.Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::RankingPanel);
        panel = go ? go->GetComponent<RankingPanel>() : nullptr;
        if (panel) panel->ChangeRank(8);
        rt.Frame(0);
        rt.Frame(0);
    }
    ~RankingScene() {
        PanelLoader::SetCache(nullptr);
        testsupport::ResetLoader(nullptr);
    }
};

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    RankingScene scene;
    if (!scene.panel || !scene.pool->rankModel) {
        std::fprintf(stderr, "ranking_screen: the ranking screen did not open\n");
        return 1;
    }
    return ScreenTiming("ranking_screen", "board", Board(), *scene.pool, *scene.panel->barScroller, size_t(kRows));
}
