/*
 * Tests the stage on which furniture and visitor gifts stand: loading, dragging, dropping, storing
 * and clearing them. A home message fills the record, a stage is created from it for the yard (0)
 * or the house (1), and pieces enter through an event or are dragged by calling the drag handlers
 * directly. Placed pieces live in cells and new ones in tempCells, while a map per layer records
 * which tiles are taken. Most results are read from the requests sent under 290. Decoration mode
 * has to be switched on before new pieces are accepted.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/stage/JiaYuanItemClearObj.h"
#include "home/stage/JiaYuanMovableCell.h"
#include "home/stage/JiaYuanZhuangBanObj.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"

using nlohmann::json;

// The fixture's yard is 4 x 3 tiles (column 1, row 1 blocked); the house gets the same here.
class JiaYuanStageTest : public HomeTest {
protected:
    // These tiles have type 1, the house. The furniture rows follow the fixture's first row, so
    // index 0 stays the visitor item and the chair is index 1, which the picture test relies on.
    JiaYuanStageTest() {
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                StaticJiaYuanMapVo& t = tables.staticJiaYuanMapPool->datapool.emplace_back();
                t.type = 1;
                t.x = x;
                t.y = y;
            }
        Row(10, 1, 1, 1);      // a chair
        Row(11, 2, 1, 1);      // a bench
        Row(12, 1, 1, 0);      // a rug, layer 0
        Row(13, 2, 3, 1);      // a bed
        Row(14, 3, 2, 1);      // a table
        Row(15, 3, 1, 1);      // a long shelf
        tables.staticJiaYuanZhuangBanPool->datapool[0].eft = "null";
    }
    // Width counts columns and height counts rows. The layer decides which map the piece occupies
    // and whether it counts toward the limit.
    void Row(int32_t id, int32_t w, int32_t h, int32_t layer) {
        StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
        r.id = id;
        r.width = w;
        r.height = h;
        r.layer = layer;
        r.eft = "null";
        r.icon = "p" + std::to_string(id);
    }
    const StaticJiaYuanZhuangBanVo* RowOf(int32_t id) { return tables.staticJiaYuanZhuangBanPool->GetStaticDataVo(id); }

    // Sets what the stage needs before Create: the parent for tiles, the parent for pieces and the
    // template name. Which home and which stage type it shows is left to the caller.
    JiaYuanZhuangBanStage* MakeStage() {
        plat::GameObject* go = runtime().Create("stage", center);
        auto* s = go->AddComponent<JiaYuanZhuangBanStage>();
        s->stage = plat::Ref<plat::GameObject>(runtime().Create("tiles", go));
        s->tsJiaJu = plat::Ref<plat::GameObject>(runtime().Create("pieces", go));
        s->mapObj = JiaYuanZhuangBanObj::kTemplate;
        return s;
    }
    // Placed pieces: id, column, row of the first tile on stage `type`.
    static json Placed(std::initializer_list<std::array<int32_t, 4>> pieces) {
        // Each piece is {id, column, row, type}. The type is folded into both coordinates as type
        // x 10000, so a piece at column 0, row 0 of the house is stored as 10000, 10000, and one
        // in the yard as 0, 0.
        json u = json::array(), a = json::array(), b = json::array(), c = json::array();
        for (const auto& p : pieces) {
            u.push_back(p[0]);
            a.push_back(p[3] * 10000 + p[1]);
            b.push_back(p[3] * 10000 + p[2]);
            c.push_back(0);
        }
        return {{"u", u}, {"A", a}, {"B", b}, {"C", c}};
    }
    // Takes home by value and overwrites whole top-level keys, so calls can be nested, and the
    // later one wins where keys meet.
    static json With(json home, const json& more) {
        for (auto it = more.begin(); it != more.end(); ++it) home[it.key()] = it.value();
        return home;
    }
    // Returns null past the end, so a test can assert on the piece instead of reading outside the
    // vector.
    JiaYuanMovableCell* Cell(JiaYuanZhuangBanStage* s, size_t i) { return i < s->cells.size() ? s->cells[i].Get() : nullptr; }
    // The event goes to whatever listens, not to a chosen stage. A stage outside decoration mode
    // ignores it, so with several stages the enabled one gets the piece.
    void Up(int32_t id) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanZhuangBanUp, EventParam(RowOf(id)));
    }
    // A drag of the piece to stand with its first marker on (column, row).
    void DragTo(JiaYuanZhuangBanStage* s, JiaYuanMovableCell* c, int32_t column, int32_t row) {
        // The markers are read after the start call because a placed piece has none until it is
        // picked up. A piece is positioned by its middle, so the first marker's offset is taken
        // off the tile centre: with a marker at (0, 1.5) the piece goes 1.5 below it. A piece that
        // may not move has no markers and uses offset zero. TileCenter takes the row first. The
        // move of (0, 0) makes the piece take note of the position just set.
        c->OnDragDropStart();
        const plat::Vec3 first = c->blocks.empty() ? plat::Vec3{} : c->blocks.front().Get()->localPosition();
        const plat::Vec3 centre = s->TileCenter(row, column);
        c->gameObject()->SetLocalPosition({centre.x - first.x, centre.y - first.y, 0});
        c->OnDragDropMove({0, 0});
        c->OnDragDropRelease(nullptr);
    }
    // Each entry is {operate, x, y, piece id} in sending order. In these tests operate 14 places a
    // piece, 15 stores one and 23 clears a visitor item.
    std::vector<std::array<int, 4>> Wire() {
        std::vector<std::array<int, 4>> out;
        for (const json& r : Sent(290)) out.push_back({r["operate"].get<int>(), r["x"].get<int>(), r["y"].get<int>(), r["index"].get<int>()});
        return out;
    }
};

TEST_F(JiaYuanStageTest, DecorationModeCountsCopiesAndTheLimitAndLeavesNoNewPieceBehind) {
    // Three chairs are owned and two stand in the yard, so one more can come up and the next is
    // refused.
    Receive(With(Home({{"t", {10, 10, 10, 13, 12}}}), Placed({{10, 0, 0, 0}, {10, 2, 0, 0}})));
    JiaYuanZhuangBanStage* s = MakeStage();
    s->Create(&own(), 0);
    ASSERT_EQ(s->cells.size(), 2u);
    EXPECT_EQ(s->LimitSum(), 2);

    Up(10); // outside decoration mode
    EXPECT_EQ(s->cells.size(), 2u);
    s->SetEnable(true);
    Up(10);
    EXPECT_EQ(s->tempCells.size(), 1u);
    Up(10);
    EXPECT_EQ(LastTip(), JiaYuanZhuangBanStage::kUsedUpTip);
    EXPECT_EQ(s->tempCells.size(), 1u);
    Up(13); // 2 x 3 in layer 1 counts at once
    // Three chairs of one tile and a bed of 2 x 3 tiles: new pieces count before they are put
    // down.
    EXPECT_EQ(s->LimitSum(), 3 + 6);
    Up(12); // layer 0 never counts
    EXPECT_EQ(s->LimitSum(), 9);
    // The limit is now exactly used up. No bench is owned either, so this tip shows that the limit
    // is tested before the copies.
    s->limit = 9;
    Up(11);
    EXPECT_EQ(LastTip(), JiaYuanZhuangBanStage::kLimitTip);

    // Leaving the mode discards the three new pieces. The frame lets their objects go before the
    // children are counted, and no request is sent because none was placed.
    s->SetEnable(false);
    Frame();
    EXPECT_EQ(s->cells.size(), 2u);
    EXPECT_TRUE(s->tempCells.empty());
    EXPECT_EQ(s->tsJiaJu.Get()->childCount(), 2u);
    EXPECT_TRUE(Sent(290).empty());
}

TEST_F(JiaYuanStageTest, ADropNeedsEveryTileFreeInItsOwnLayer) {
    // A bench at (1, 0), a chair at (3, 0); a rug (layer 0) at (0, 2).
    Receive(With(Home({{"t", {11, 12, 10}}}), Placed({{11, 1, 0, 0}, {10, 3, 0, 0}, {12, 0, 2, 0}})));
    struct Case {
        const char* what;
        int32_t column, row;
        bool passes;
    };
    const Case cases[] = {
        {"a blocked tile", 0, 1, false},      // covers (0,1) and (1,1)
        {"a tile of the chair", 2, 0, false}, // covers (2,0) and (3,0)
        {"off the grid", 3, 2, false},        // (4,2) is not there at expansion 0
        {"the rug's tiles", 0, 2, true},      // another layer
        {"its own old tiles", 1, 0, true},
    };
    // Every case gets a new stage, so an earlier drop cannot change the tiles that a later one
    // meets.
    for (const Case& c : cases) {
        JiaYuanZhuangBanStage* s = MakeStage();
        s->Create(&own(), 0);
        s->SetEnable(true);
        session().ClearRequests();
        // Cells follow the order of the record, which puts the bench first.
        JiaYuanMovableCell* bench = Cell(s, 0);
        ASSERT_NE(bench, nullptr);
        const plat::Vec3 before = bench->gameObject()->localPosition();
        DragTo(s, bench, c.column, c.row);
        // A drop that passes sends a store for the old tile and then a place for the new one. The
        // last case needs the bench's own tiles to be released when it is picked up.
        if (c.passes) {
            ASSERT_EQ(Wire().size(), 2u) << c.what;
            EXPECT_EQ(Wire()[1], (std::array<int, 4>{14, c.column, c.row, 11})) << c.what;
        } else {
            EXPECT_TRUE(Sent(290).empty()) << c.what;
            EXPECT_EQ(bench->gameObject()->localPosition().x, before.x) << c.what;
            // A refused piece returns to where it stood and takes its tiles again. They now read
            // as dropped rather than loaded, since the piece was put back by a drag.
            EXPECT_EQ(*s->maps[1].State(1, 0), StageMap::kDropped) << c.what;
        }
        EXPECT_TRUE(bench->blocks.empty()) << c.what;
        // The old stage is removed, and a frame run, before the next case makes its own.
        runtime().Destroy(s->gameObject());
        Frame();
    }
}

TEST_F(JiaYuanStageTest, AMoveStoresTheOldTileThenPlacesTheNewOneWithTheHouseOffset) {
    Receive(With(Home({{"t", {10, 10}}}), Placed({{10, 0, 0, 1}})));
    JiaYuanZhuangBanStage* house = MakeStage();
    house->Create(&own(), 1);
    house->SetEnable(true);
    session().ClearRequests();
    // House coordinates carry the offset of 10000, so column 3, row 2 goes out as 10003, 10002.
    // The store has to come first, or the one chair would stand in two places.
    DragTo(house, Cell(house, 0), 3, 2);
    EXPECT_EQ(Wire(), (std::vector<std::array<int, 4>>{{15, 10000, 10000, 10}, {14, 10003, 10002, 10}}));

    // A new piece: red markers until it lands, then only the place request.
    session().ClearRequests();
    // The second owned copy. It has no old tile, so putting it down takes no store request.
    Up(10);
    JiaYuanMovableCell* fresh = house->tempCells.at(0).Get();
    ASSERT_EQ(fresh->blocksWidget.size(), 1u);
    EXPECT_EQ(fresh->blocksWidget[0].Get()->select.Get()->color().g, 0.0f);
    DragTo(house, fresh, 3, 2); // taken by the moved chair
    EXPECT_TRUE(Sent(290).empty());
    // The refused piece keeps its red marker and stays in tempCells, so it can be dragged again.
    ASSERT_EQ(fresh->blocksWidget.size(), 1u);
    EXPECT_EQ(fresh->blocksWidget[0].Get()->select.Get()->color().r, 1.0f);
    // This tile became free when the first chair moved away. The landed piece then leaves
    // tempCells.
    DragTo(house, fresh, 0, 0);
    EXPECT_EQ(Wire(), (std::vector<std::array<int, 4>>{{14, 10000, 10000, 10}}));
    EXPECT_TRUE(house->tempCells.empty());
}

TEST_F(JiaYuanStageTest, MarkersGoColumnByColumnAroundThePiece) {
    Receive(Home({{"t", {10, 14}}}));
    JiaYuanZhuangBanStage* s = MakeStage();
    s->Create(&own(), 0);
    s->SetEnable(true);
    // New pieces have their markers at once, without a drag, and tempCells keeps the order in
    // which they were brought up.
    Up(10);
    Up(14);
    JiaYuanMovableCell* one = s->tempCells.at(0).Get();
    ASSERT_EQ(one->blocks.size(), 1u);
    EXPECT_EQ(one->blocks[0].Get()->localPosition().x, 0);
    EXPECT_EQ(one->blocks[0].Get()->localPosition().y, 0);
    // 3 x 2 with the stage defaults (5, 3, 0.3): rows at y 1.5 and -1.5.
    JiaYuanMovableCell* six = s->tempCells.at(1).Get();
    ASSERT_EQ(six->blocks.size(), 6u);
    // Each x is a column part (-5, 0 or 5) plus a row part (5 for the upper row, -5 for the
    // lower). Both rows of a column come before the next column, so the first two markers are at
    // (0, 1.5) and (-10, -1.5). DragTo depends on this order, since it aims the first marker.
    const float expected[6][2] = {{-5 + 5, 1.5f}, {-5 - 5, -1.5f}, {0 + 5, 1.5f}, {0 - 5, -1.5f}, {5 + 5, 1.5f}, {5 - 5, -1.5f}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(six->blocks[i].Get()->localPosition().x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(six->blocks[i].Get()->localPosition().y, expected[i][1], 1e-4) << i;
    }
}

TEST_F(JiaYuanStageTest, APieceOffTheGridIsHiddenAndStoredOnceOnlyInTheOwnHome) {
    // A long shelf from column 2 of row 2 in a 4-wide yard at expansion 0: tiles 2, 3 on, 4 off;
    // from column 3 two tiles are off.
    const json pieces = Placed({{15, 3, 2, 0}, {10, 0, 0, 0}});
    Receive(With(Home({{"t", {15, 10}}}), pieces));
    Receive(With(Other(), pieces));
    // Both homes hold the same pieces, so whatever differs between the passes comes from whose
    // home it is.
    for (bool mine : {true, false}) {
        session().ClearRequests();
        JiaYuanZhuangBanStage* s = MakeStage();
        s->Create(mine ? &own() : &visited(), 0);
        ASSERT_EQ(s->cells.size(), 2u);
        EXPECT_FALSE(Cell(s, 0)->gameObject()->activeSelf()) << mine;
        EXPECT_TRUE(Cell(s, 1)->gameObject()->activeSelf()) << mine;
        // The shelf is hidden, yet the one tile it has on the grid stays taken.
        EXPECT_EQ(*s->maps[1].State(3, 2), StageMap::kLoaded) << mine;
        // The first 15 is the operate and the last is the shelf's id; the chair, which fits,
        // causes no request.
        if (mine) EXPECT_EQ(Wire(), (std::vector<std::array<int, 4>>{{15, 3, 2, 15}}));
        else EXPECT_TRUE(Sent(290).empty());
    }
}

TEST_F(JiaYuanStageTest, AnotherHomeIsReadOnlyButTakesAVisitorItemOnce) {
    const json gift = {{"F", {"我"}}, {"G", {3}}, {"H", {1}}, {"I", {0}}, {"J", {0}}, {"K", {kNow}}};
    Receive(With(With(Home({{"t", {10, 3}}}), Placed({{10, 0, 0, 0}})), gift));
    Receive(With(Other(), Placed({{10, 2, 2, 0}})));
    JiaYuanZhuangBanStage* house = MakeStage();
    house->Create(&own(), 1);
    EXPECT_TRUE(house->cells.empty()); // the yard's gift stays in the yard

    JiaYuanZhuangBanStage* there = MakeStage();
    there->Create(&visited(), 0);
    // Decoration mode can be switched on in another home, but its furniture stays fixed: the drag
    // below moves nothing on the server.
    there->SetEnable(true);
    JiaYuanMovableCell* theirs = Cell(there, 0);
    EXPECT_FALSE(theirs->movable);
    EXPECT_FALSE(theirs->clickable);
    session().ClearRequests();
    DragTo(there, theirs, 0, 0);
    EXPECT_TRUE(Sent(290).empty());

    Up(3);
    JiaYuanMovableCell* item = there->tempCells.at(0).Get();
    DragTo(there, item, 0, 0);
    const auto sent = Sent(290);
    ASSERT_EQ(sent.size(), 1u);
    // A gift goes out as operate 22 with the host's name. It can no longer be dragged afterwards,
    // which keeps it from being sent twice.
    EXPECT_EQ(sent[0]["operate"], 22);
    EXPECT_EQ(sent[0]["cwName"], "邻居");
    EXPECT_FALSE(item->CanDrag());
}

TEST_F(JiaYuanStageTest, TheOwnerClearsAVisitorItemAndAnUnclearedOneExpiresByItsOwnRecord) {
    // Two gifts of one kind: one left 30 minutes ago at (0, 0), one just now at (2, 0).
    const json gifts = {{"F", {"甲", "乙"}}, {"G", {3, 3}}, {"H", {0, 2}}, {"I", {0, 0}}, {"J", {0, 0}}, {"K", {kNow - kHour / 2, kNow}}};
    Receive(With(Home(), gifts));
    JiaYuanZhuangBanStage* s = MakeStage();
    s->Create(&own(), 0);
    Frame(); // the pieces start listening
    ASSERT_EQ(s->cells.size(), 2u);
    EXPECT_TRUE(Cell(s, 0)->clickable);
    EXPECT_FALSE(Cell(s, 0)->movable);

    JiaYuanMovableCell* late = Cell(s, 1);
    late->OnItemClick();
    JiaYuanItemClearObj* clear = late->clearObj.Get();
    ASSERT_NE(clear, nullptr);
    // A second click keeps the clear button that is already there, while a click on another item
    // removes it, so at most one of the two is open.
    late->OnItemClick();
    EXPECT_EQ(late->clearObj.Get(), clear);
    Cell(s, 0)->OnItemClick();
    EXPECT_EQ(late->clearObj.Get(), nullptr);
    late->OnItemClick();
    Frame();
    clear = late->clearObj.Get();
    ASSERT_NE(clear, nullptr);
    // The click changes the text at once, but the request waits about a second. Both gifts are
    // item 3, so the tile (2, 0) tells which one is meant.
    clear->BtnClick(nullptr);
    EXPECT_EQ(clear->txtClear.Get()->text(), JiaYuanItemClearObj::kClearing);
    EXPECT_TRUE(Sent(290).empty());
    AdvanceTime(1.1);
    EXPECT_EQ(Wire(), (std::vector<std::array<int, 4>>{{23, 2, 0, 3}}));

    session().ClearRequests();
    // The first gift runs out 1,800 seconds after kNow. This step stays below that even with the
    // 1.1 seconds already spent, and the next one reaches it. The request must name (0, 0),
    // although the other record has gone by then.
    Step(30 * 60 - 5);
    EXPECT_TRUE(Sent(290).empty());
    Step(5);
    Frame();
    EXPECT_EQ(Wire(), (std::vector<std::array<int, 4>>{{23, 0, 0, 3}}));
    EXPECT_TRUE(s->cells.empty());
}

TEST_F(JiaYuanStageTest, APictureNameLeavingItsFolderIsRefusedAndThePieceStillWorks) {
    struct Case {
        const char* icon;
        const char* eft;
    };
    // The second icon begins with an ordinary folder name, so looking at the start of the path
    // alone would let it through. The third row puts the path in eft, which is handled apart from
    // the icon.
    const Case cases[] = {{"../../save/prefs", "null"}, {"ok/../../../save", "null"}, {"chair", "../../UI/JiaYuanPanel/JiaYuanPanel"}};
    for (const Case& c : cases) {
        StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool[1]; // the chair
        r.icon = c.icon;
        r.eft = c.eft;
        Receive(With(Home({{"t", {10}}}), Placed({{10, 0, 0, 0}})));
        JiaYuanZhuangBanStage* s = MakeStage();
        s->Create(&own(), 0);
        s->SetEnable(true);
        JiaYuanMovableCell* chair = Cell(s, 0);
        ASSERT_NE(chair, nullptr) << c.icon;
        EXPECT_EQ(chair->icon.Get()->texture(), "") << c.icon;
        EXPECT_EQ(chair->gameObject()->childCount(), 4u) << c.eft; // no effect made beside the icon
        session().ClearRequests();
        // The piece keeps its place in the record and on the map, so a move still sends its store
        // and its place request.
        DragTo(s, chair, 2, 0);
        EXPECT_EQ(Wire().size(), 2u) << c.icon;
        runtime().Destroy(s->gameObject());
        Frame();
    }
}
