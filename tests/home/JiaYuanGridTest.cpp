/*
 * Tests the yard grid of the decoration stage on bare objects, without opening a panel: turning
 * tiles into positions and back, building the tile tables and markers for a home or a street view,
 * and the drawing depth of pieces. MakeStage supplies the stage, whose Create fills two tile
 * layers from the map rows and, for a home, the marker objects. Argument order differs between
 * calls: TileCenter and mapWidget take the row first, State and GetMapPos the column.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/Tools.h"
#include "home/model/JiaYuanModel.h"
#include "home/stage/JiaYuanDepthTool.h"
#include "home/stage/JiaYuanZhuangBanObj.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticJiaYuanMapPool.h"

class JiaYuanGridTest : public HomeTest {
protected:
    JiaYuanZhuangBanStage* MakeStage() {
        plat::GameObject* go = runtime().Create("stage", center);
        auto* s = go->AddComponent<JiaYuanZhuangBanStage>();
        s->stage = plat::Ref<plat::GameObject>(runtime().Create("tiles", go));
        s->mapObj = JiaYuanZhuangBanObj::kTemplate;
        return s;
    }
    size_t Markers(JiaYuanZhuangBanStage* s) {
        size_t n = 0;
        // Counts only references that still resolve, so entries whose object is gone do not add to
        // the number.
        for (auto& [row, cols] : s->mapWidget)
            for (auto& [col, m] : cols) n += m.Get() ? 1 : 0;
        return n;
    }
    plat::GameObject* Point(plat::Vec3 p) {
        plat::GameObject* go = runtime().Create("marker", center);
        go->SetLocalPosition(p);
        return go;
    }
};

TEST_F(JiaYuanGridTest, TileCentresConvertBackAndHalfwayGoesEven) {
    JiaYuanZhuangBanStage* s = MakeStage();
    for (int32_t row : {0, 1, 4, 7})
        for (int32_t col : {0, 3, 9}) {
            const plat::Vec3 c = s->TileCenter(row, col);
            const auto [x, y] = s->CalculateBlock(Point(c), {});
            EXPECT_EQ(x, float(col)) << row << "," << col;
            EXPECT_EQ(y, float(row)) << row << "," << col;
        }
    // Going one column right adds 5 and one row on takes off 10: here 35 - 30 - 5 = 0.
    EXPECT_EQ(s->TileCenter(3, 7).x, 5 * 7 - 10 * 3 - 5);
    // Row 0 lies at y -1.5, where x - y / tan is x + 5: 2.5 and 3.5 columns sit halfway.
    EXPECT_EQ(s->CalculateBlock(Point({7.5f, -1.5f, 0}), {}).first, 2);
    EXPECT_EQ(s->CalculateBlock(Point({12.5f, -1.5f, 0}), {}).first, 4);
    // The centre adds to the marker's own position.
    EXPECT_EQ(s->CalculateBlock(Point({5, 0, 0}), {7.5f, -1.5f, 0}).first, 4);
}

TEST_F(JiaYuanGridTest, TilesFollowTheExpansionLevelAndMarkersNeedAHome) {
    Receive(Home());
    JiaYuanZhuangBanStage* s = MakeStage();
    s->Create(&own(), 0);
    ASSERT_EQ(s->maps.size(), 2u);
    EXPECT_EQ(s->maps[0].State(4, 0), nullptr);
    // The message has no "E", so the home is at expansion 0 and column 4 is left out. The blocked
    // tile still has a marker, but a disabled one.
    EXPECT_EQ(Markers(s), 12u);
    ASSERT_NE(s->maps[1].State(1, 1), nullptr);
    EXPECT_EQ(*s->maps[0].State(1, 1), -1);
    EXPECT_FALSE(s->mapWidget.Find(1)->Find(1)->Get()->Enable());
    EXPECT_TRUE(s->mapWidget.Find(1)->Find(2)->Get()->Enable());
    EXPECT_EQ(s->GetMapPos(3, 2).y, s->TileCenter(2, 3).y);
    // A tile outside the yard gives the zero position.
    EXPECT_EQ(s->GetMapPos(8, 8).x, 0);

    Receive(Home({{"E", 1}}));
    s->Create(&own(), 0);
    EXPECT_NE(s->maps[0].State(4, 2), nullptr);
    Frame(); // the old markers go at the end of the frame
    EXPECT_EQ(Markers(s), 15u);
    EXPECT_EQ(s->stage.Get()->childCount(), 15u);

    // A street view: tiles and centres, no markers, and the zero position everywhere.
    s->Create(JieQuRoleVo{}, 0);
    EXPECT_NE(s->maps[1].State(0, 0), nullptr);
    // The stage was at expansion 1 just before, so column 4 being gone shows that Create rebuilds
    // the tiles.
    EXPECT_EQ(s->maps[1].State(4, 0), nullptr);
    EXPECT_EQ(Markers(s), 0u);
    EXPECT_EQ(s->GetMapPos(3, 2).x, 0);
    EXPECT_EQ(s->GetMapPos(3, 2).y, 0);
}

TEST_F(JiaYuanGridTest, ALaterRowForATileWinsInBothLayers) {
    // Added behind the fixture's own row for column 0, row 0, which has state 0.
    StaticJiaYuanMapVo& again = tables.staticJiaYuanMapPool->datapool.emplace_back();
    again.x = 0;
    again.y = 0;
    again.state = -1;
    Receive(Home());
    JiaYuanZhuangBanStage* s = MakeStage();
    s->Create(&own(), 0);
    EXPECT_EQ(*s->maps[0].State(0, 0), -1);
    EXPECT_EQ(*s->maps[1].State(0, 0), -1);
}

TEST_F(JiaYuanGridTest, DepthByTileLayerAndOwnOffset) {
    // A 2 x 2 piece from column 3, row 4: x 3 + 1, y 4 + 1.
    EXPECT_EQ(JiaYuanDepthTool::GetDepth(4, 5, 2, 40, 0), 208);
    EXPECT_EQ(JiaYuanDepthTool::GetDepth(JiaYuanDepthTool::kLooseX, JiaYuanDepthTool::kLooseY, 2, 40, JiaYuanDepthTool::kLooseLayer), 4100);
    plat::GameObject* go = runtime().Create("piece", center);
    auto* a = runtime().Create("a", go)->AddComponent<plat::UISprite>();
    auto* b = runtime().Create("b", go)->AddComponent<plat::UISprite>();
    a->SetDepth(1);
    b->SetDepth(3);
    auto* tool = go->AddComponent<JiaYuanDepthTool>();
    tool->AddWidget(a);
    tool->AddWidget(b);
    tool->Create(4, 5, 2, 40, 0);
    // Each widget keeps its own offset above the base: 208 + 1 and 208 + 3. The tool reports the
    // highest, 211.
    EXPECT_EQ(a->depth(), 209);
    EXPECT_EQ(b->depth(), 211);
    EXPECT_EQ(tool->depth, 211);
    tool->Create(50, 50, 2, 40, 1);
    // A second Create starts again from the widget's own depth of 1, giving 4100 + 1, and does not
    // add to the 209 from before.
    EXPECT_EQ(a->depth(), 4101);
}
