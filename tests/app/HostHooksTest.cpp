#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ClientFeatures.h"
#include "core/DataPool.h"
#include "herocraft/HeroCraftHooks.h"
#include "home/work/WorkHero.h"
#include "hub/title/ChengHaoModel.h"
#include "hero/model/HeroVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "shop/ranking/RankRowUi.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/model/ZuDuiModel.h"
#include "startup/config/ConfigGameState.h"
#include "support/HeroRecords.h"
#include "support/PanelSceneTest.h"

namespace {

using json = nlohmann::json;

// What the host links between features that cannot include each other, read through the slots
// the lower features read, after the server's messages as the client receives them.
class HostHooksTest : public testsupport::PanelSceneTest<> {
public:
    HostHooksTest() : PanelSceneTest({.registerFeature = &RegisterClientFeatures}) {}
};

TEST_F(HostHooksTest, LentHeroesTheCampWarWindowAndArenaLineUpsReachTheFeaturesThatReadThem) {
    // Hero 41 is lent out beside hero template 10001; it stands in no hero list.
    Receive(json{{"pd", ZhuZhanModel::kPd},
                 {"task", {{"a", 7}, {"b", 2}, {"c", 0}}},
                 {"id", -1},
                 {"zuzhanHeros", json::array({{{"a", 10001}, {"b", 0}, {"c", {41, 0, 0, 0}},
                                               {"d", json::array({testsupport::HeroRecord(41, 501, json::object())})}}})}});
    const auto lent = PvpBuZhenHooks::ZhuZhanHero(41);
    ASSERT_TRUE(lent);
    EXPECT_EQ(lent->templateId, 501);
    EXPECT_EQ(WorkHero(41), lent);
    EXPECT_FALSE(PvpBuZhenHooks::ZhuZhanHero(42));

    // The activity hub lists the camp war while its window runs.
    ASSERT_TRUE(ActiveTotalHooks::hooks.zhenYingWindow);
    EXPECT_EQ(ActiveTotalHooks::hooks.zhenYingWindow().end, 0);
    Receive(json{{"pd", ZhenYingModel::kPdData}, {"n", 1'000'000}, {"o", 2'000'000}});
    EXPECT_EQ(ActiveTotalHooks::hooks.zhenYingWindow().start, 1'000'000);
    EXPECT_EQ(ActiveTotalHooks::hooks.zhenYingWindow().end, 2'000'000);

    // The paradise's picker leaves out heroes of any blood-arena line-up of either race.
    ASSERT_TRUE(HeroCraftHooks::hooks.inXueZhan);
    EXPECT_FALSE(HeroCraftHooks::hooks.inXueZhan(7));
    game().dataPool->xuezhanQuanMingModel->houpai = {3, 7};
    EXPECT_TRUE(HeroCraftHooks::hooks.inXueZhan(7));
    game().dataPool->xueZhanModel->zhenrong = {9};
    EXPECT_TRUE(HeroCraftHooks::hooks.inXueZhan(9));
    EXPECT_FALSE(HeroCraftHooks::hooks.inXueZhan(8));
}

// The rankings mark squad mates from the squad's roster; the achievement list shows the
// title-bound achievements of owned titles.
TEST_F(HostHooksTest, SquadMatesAndOwnedTitlesReachTheRankingsAndTheAchievements) {
    ASSERT_TRUE(RankRowUi::squadRoster);
    EXPECT_TRUE(RankRowUi::squadRoster().empty());
    auto& roles = game().dataPool->zuDuiModel->junTuanInfoVo.roles;
    roles.resize(2);
    roles[0].name = "队友";
    roles[1].name = "我";
    EXPECT_EQ(RankRowUi::squadRoster(), (std::vector<std::string>{"队友", "我"}));

    EXPECT_FALSE(ConfigGameState::OwnsChengHao(100035));
    game().dataPool->chenghaoModel->chIds = {100035};
    EXPECT_TRUE(ConfigGameState::OwnsChengHao(100035));
    EXPECT_FALSE(ConfigGameState::OwnsChengHao(100087));
}

} // namespace
