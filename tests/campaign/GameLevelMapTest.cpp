#include "CampaignFixture.h"

#include <cmath>

#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattleSpeedLimit.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/GameLevelPanel.h"
#include "campaign/level/MapHeroCell.h"
#include "campaign/level/MapMoveComponent.h"
#include "core/DataPool.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticGameLevelPool.h"

namespace {

class GameLevelMapTest : public CampaignFixture {
protected:
    GameLevelMapTest() {
        PushFuben(57);
        screen = OpenScreen();
        map = Map();
    }
    static StaticGameLevelVo Row(int id, int danci, int rate) {
        StaticGameLevelVo r;
        r.id = id;
        r.danci = danci;
        r.outRate = rate;
        r.icon = "map02";
        r.enemys.resize(6);
        return r;
    }
    GameLevelPanel* screen = nullptr;
    GameLevelMap* map = nullptr;
};

// At battle speed 1 the wave comes on at 200 units a second whatever the frame rate: 3 or 4 units
// a frame at 60 fps, and it stops exactly at the arrival distance.
TEST_F(GameLevelMapTest, WaveArrivesAt436FromGroup1AtSpeed200) {
    ASSERT_TRUE(map);
    map->group1->SetLocalPosition({0, 0, 0});
    map->group2->SetLocalPosition({1000, 0, 0});
    EXPECT_EQ(map->speed, 200);
    float x = 1000;
    int frames = 0;
    while (!map->Arrived() && frames < 400) {
        map->Walk(1.0 / 60);
        const float now = map->group2->localPosition().x;
        if (!map->Arrived()) {
            const float step = x - now;
            EXPECT_TRUE(step == 3 || step == 4) << step;
        }
        x = now;
        ++frames;
    }
    ASSERT_TRUE(map->Arrived());
    EXPECT_EQ(map->group2->localPosition().x, 436);
    EXPECT_NEAR(frames, (1000 - 436) * 60 / 200, 1);
    EXPECT_EQ(Sent(5, 1).size(), 1u); // the first arrival has no cached fight yet

    // At 240 fps the same second covers the same 200 units.
    map->group2->SetLocalPosition({1000, 0, 0});
    map->StartMove();
    for (int i = 0; i < 240; ++i) map->Walk(1.0 / 240);
    EXPECT_NEAR(map->group2->localPosition().x, 800, 1);
}

TEST_F(GameLevelMapTest, SeededDrawsFollowTheWeightsAndABossOnlyLevelStillPicksItsRow) {
    plat::Random::Shared().Seed(42);
    std::vector<StaticGameLevelVo> rows = {Row(57, 1, 50), Row(57, 2, 30), Row(57, 3, 20)};
    map->UpdateVo(rows, true);
    int counts[4] = {};
    for (int i = 0; i < 5000; ++i) {
        map->UpdateEnemy();
        ++counts[map->nowEnemy->danci];
    }
    EXPECT_NEAR(counts[1] / 5000.0, 0.5, 0.03);
    EXPECT_NEAR(counts[2] / 5000.0, 0.3, 0.03);
    EXPECT_NEAR(counts[3] / 5000.0, 0.2, 0.03);

    // A level whose only row is its boss, not yet cleared: the sum is 0, yet the row is drawn.
    map->UpdateVo({Row(57, 4, 100)}, true);
    EXPECT_EQ(map->nowEnemy->danci, 4);
    // All weights 0: the old wave stays.
    map->UpdateVo({Row(58, 1, 0), Row(58, 2, 0)}, true);
    EXPECT_EQ(map->nowEnemy->id, 57);
}

TEST_F(GameLevelMapTest, DuringAChallengeTheWaveShowsTheBossLineUp) {
    pool().lianXuTiaoZhanTime = 3;
    map->UpdateEnemy();
    EXPECT_EQ(map->pos2cells.size(), 3u); // the boss row's three enemies, whatever wave was drawn
    pool().lianXuTiaoZhanTime = -1;
    map->UpdateVo({*tables.staticGameLevelPool->GetStaticDataVoRate(57)[1]}, true);
    EXPECT_EQ(map->pos2cells.size(), 1u);
    EXPECT_EQ(map->pos2cells[0]->pos, 0);
}

TEST_F(GameLevelMapTest, ASpeedChangeAppliesAtOnceToTheWaveButNotToTheLayers) {
    const float layer = map->map1->speed;
    map->group2->SetLocalPosition({1000, 0, 0});
    map->Walk(0.5);
    EXPECT_EQ(map->group2->localPosition().x, 900);
    BattleSpeedLimit::Apply(3);
    EXPECT_EQ(map->speed, 600);
    map->Walk(0.5);
    EXPECT_EQ(map->group2->localPosition().x, 600);
    EXPECT_EQ(map->map1->speed, layer);
}

TEST_F(GameLevelMapTest, LineUpFiguresFollowTheCampaignLineUp) {
    ASSERT_EQ(map->pos1cells.size(), 3u);
    PushLineUp({0, 2, 0, 0, 0, 4});
    ASSERT_EQ(map->pos1cells.size(), 2u);
    std::vector<int> slots;
    for (auto& c : map->pos1cells) slots.push_back(c->pos);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{1, 5}));
}

TEST_F(GameLevelMapTest, ALayerWrapsAPictureThatLeftOnTheLeft) {
    MapMoveComponent* layer = map->map1.Get();
    ASSERT_EQ(layer->texMap.size(), 4u);
    EXPECT_EQ(layer->width, 2960);
    plat::GameObject* first = layer->texMap[0]->gameObject();
    first->SetLocalPosition({-741, first->localPosition().y, 0});
    layer->Step(0);
    EXPECT_EQ(first->localPosition().x, 2219);
    // A server map name that would leave the picture folder is not used.
    layer->Create("../x", "");
    EXPECT_EQ(first->localPosition().x, 2219);
}

} // namespace
