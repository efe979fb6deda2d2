// Routes a pd 1041 board of 100 rows, each with six heroes, five substitutes and three camp-war
// teams of six, through the player-data root into the ranking model, against parsing the same
// text alone with the same JSON reader, in the same run. The rows are what the ranking screens
// hold; the ratio says what reading them into records costs over the parse.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ClientLayers.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "shop/ranking/RankModel.h"

#include "RankBoard.h"
#include "RouteTiming.h"
#include "core/FeatureRegistry.h"

namespace {

std::string Board() {
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 100; ++r)
        rows.push_back({{"rank", r + 1}, {"roleId", "role" + std::to_string(r)}, {"templateId", 10001 + r % 40},
                        {"roleName", "玩家" + std::to_string(r)}, {"level", 120 - r / 2}, {"jifen", 5000 - r * 13},
                        {"zhuanshen", r % 5}, {"zhanli", 900000 - r * 1000}, {"heros", RankHeroes(6, r)},
                        {"tibus", RankHeroes(5, r + 7)}, {"duiwu1", RankHeroes(6, r + 1)}, {"duiwu2", RankHeroes(6, r + 2)},
                        {"duiwu3", RankHeroes(6, r + 3)}});
    nlohmann::json me = {{"rank", 0}, {"roleId", "me"}, {"templateId", 10001}, {"roleName", "我"}};
    return nlohmann::json{{"pd", 1041}, {"rankType", 9}, {"meRank", me}, {"roleList", rows}}.dump();
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    EventCenter bus;
    RunFeatureRegistrations(ClientLayer::shop());
    DataPool pool;
    pool.rankModel = pool.factories.rankModel ? pool.factories.rankModel() : nullptr;
    if (!pool.rankModel) {
        std::fprintf(stderr, "rank_route: the shop layer made no ranking model\n");
        return 1;
    }
    const std::string text = Board();
    constexpr int kPerRound = 200, kRounds = 15;
    const RouteTiming t = TimeRoute(pool, text, kPerRound, kRounds);
    const size_t rows = pool.rankModel->ranks.size();
    const size_t heroes = rows ? pool.rankModel->ranks[0]->heros.size() + pool.rankModel->ranks[0]->duiwu3.size() : 0;
    std::printf("board: %zu bytes, %zu rows\n", text.size(), rows);
    PrintRouteTiming(t, "board", kPerRound, kRounds, "; target <= 2x");
    const size_t nodes = t.nodes;
    std::printf("(check: %zu heroes in the first row, %zu nodes)\n", heroes, nodes);
    if (rows != 100 || heroes != 12) {
        std::fprintf(stderr, "rank_route: the board was not read (%zu rows)\n", rows);
        return 1;
    }
    return 0;
}
