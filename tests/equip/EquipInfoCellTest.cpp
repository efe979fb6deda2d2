/*
 * Shows pieces in the info cell, through the tip panel or the detail panel, and checks which rows
 * appear, how they are stacked, what they say and which buttons go with them. The cell's showLines
 * list is the common ground: ShownRows turns it into row numbers, and ExpectRowsFollowEachOther
 * checks its geometry. Tests that loop over cases close the panel and empty the table or the bag
 * they refill, because the cases reuse ids.
 */
#include "EquipPanelsFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/info/EquipInfoOneCell.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipInfoPanel.h"
#include "equip/model/EquipModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"

namespace {
const std::string kCell = "UIRoot/Center/EquipInfoPanel/Window/cell/container/containerInside/";
const std::string kOne = "UIRoot/Center/EquipInfoOnePanel/Window/buttons/";

class EquipInfoCellTest : public EquipPanelsTest {
protected:
    // The cell belongs to the open panel, so the returned pointer is good only until CloseTip.
    // Null means that the panel did not open.
    EquipInfoOneCell* OpenTip(std::shared_ptr<EquipVo> vo) {
        auto* p = Open<EquipInfoPanel>(PANEL_ID::EquipInfoPanel);
        if (!p) return nullptr;
        p->Create(std::move(vo), true);
        Frame();
        return p->cell.Get();
    }
    void CloseTip() {
        ui->Destroy(PANEL_ID::EquipInfoPanel);
        Advance(1);
    }
    // Set `id` "龙鳞" of pieces base+1..base+members (orange, slots 1..), bonuses at 2 and 3 pieces.
    StaticEquipTaoZhuangVo& AddSet(int id, int base, int members) {
        // For example, AddSet(9, 4100, 3) makes rows 4101 to 4103 in slots 1 to 3. The set is
        // returned so that a test can add further steps, such as att4.
        for (int k = 1; k <= members; ++k) AddRow(base + k, 5, k, id);
        StaticEquipTaoZhuangVo& set = tables.staticEquipTaoZhuangPool->datapool.emplace_back();
        set.id = id;
        set.taozhuangName = "龙鳞";
        set.taozhuangMaxNum = members;
        set.att2 = std::vector<AttributeVo>{{6, 500}};
        set.att3 = std::vector<AttributeVo>{{35, 100}};
        return set;
    }
    std::vector<int> ShownRows(EquipInfoOneCell* c) {
        std::vector<int> out;
        // Rows are matched by object, and the numbers come out in the order of showLines.
        // Comparing the result therefore checks the order of the rows as well as the choice.
        for (auto& r : c->showLines)
            for (size_t i = 0; i < c->lines.size(); ++i)
                if (c->lines[i].Get() == r.Get()) out.push_back(int(i));
        return out;
    }
};

TEST_F(EquipInfoCellTest, CataloguePieceShowsUnknownLinesByQuality) {
    struct Case {
        int color;
        int rows;
    };
    for (const Case& c : {Case{5, 4}, Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{7, 5}}) {
        SCOPED_TRACE(c.color);
        // Each case adds row 4001 again with another colour, so the row of the case before has to
        // go first.
        tables.staticEquipPool->datapool.clear();
        AddRow(4001, c.color, 1);
        auto vo = Piece(51, 4001);
        // Piece supplies attributes by default. Without them the cell has no values to show, and
        // the number of placeholder rows depends on the colour alone: none for 0, one for 1 and 2,
        // two for 3, four for 5, five for 7.
        vo->attributes.clear();
        EquipInfoOneCell* cell = OpenTip(vo);
        ASSERT_TRUE(cell);
        int unknown = 0;
        for (int i = 0; i < 5; ++i) {
            const bool on = cell->lines[size_t(i)].Get()->gameObject()->activeSelf();
            if (on) {
                ++unknown;
                EXPECT_EQ(cell->attTypes[size_t(i)].Get()->text(), "？？？");
            }
        }
        EXPECT_EQ(unknown, c.rows);
        CloseTip();
    }
}

TEST_F(EquipInfoCellTest, ShortDescriptionsHideTheirRowsAndTheBackgroundGrowsWithTheRows) {
    StaticEquipVo& row = AddRow(4002, 3, 1);
    row.desc1 = "入门";
    row.desc = "铁匠铺的学徒作品";
    EquipInfoOneCell* cell = OpenTip(Piece(52, 4002));
    ASSERT_TRUE(cell);
    // Tip in item view: attributes, the description header and the long description only.
    EXPECT_EQ(ShownRows(cell), (std::vector<int>{0, 1, 21, 23}));
    // Both heights follow from the rows shown: if these add up to 200, the background is 362 high
    // and the container 388.
    int sum = 0;
    for (auto& r : cell->showLines) sum += r.Get()->height();
    EXPECT_EQ(cell->bg.Get()->height(), sum + 162);
    EXPECT_EQ(cell->container.Get()->height(), sum + 162 + 26);
    // Rows are stacked top down.
    EXPECT_EQ(cell->lines[21].Get()->gameObject()->localPosition().y,
              -float(cell->lines[0].Get()->height() + cell->lines[1].Get()->height()));
    EXPECT_FALSE(Active(kCell + "ifEquip")); // a tip never marks the piece as worn
}

// The shown rows, top down, each starting where the one above ends (world units).
void ExpectRowsFollowEachOther(EquipInfoOneCell* c) {
    ASSERT_FALSE(c->showLines.empty());
    // Positions grow upwards, so a row's top edge, yMax, has to meet the bottom edge, y, of the
    // row above. A gap and an overlap both fail.
    for (size_t i = 1; i < c->showLines.size(); ++i) {
        const plat::Rect above = c->showLines[i - 1].Get()->WorldRect();
        const plat::Rect row = c->showLines[i].Get()->WorldRect();
        EXPECT_NEAR(row.yMax(), above.y, 0.01f) << "row " << i << " of " << c->showLines.size();
    }
}

TEST_F(EquipInfoCellTest, TipShowsTheWholePieceCentredOnTheScreen) {
    // A five-piece set with three bonus steps and long texts: the tallest piece the tip shows.
    AddSet(11, 4400, 5).att4 = std::vector<AttributeVo>{{9, 80}};
    // AddSet adds row 4401 first, and that is the row the "set" case opens. Rows put into the
    // table before AddSet would make front() another piece. The texts are written before the next
    // AddRow, since adding a row may move the existing ones.
    StaticEquipVo& tall = tables.staticEquipPool->datapool.front();
    tall.desc1 = std::string(60, 'a');
    tall.desc = std::string(90, 'b');
    AddRow(4410, 4, 7);
    struct Case {
        const char* what;
        int tpl;
        bool attributes;
    };
    for (const Case& c : {Case{"plain", 4410, true}, Case{"set", 4401, true}, Case{"no attributes", 4410, false}}) {
        SCOPED_TRACE(c.what);
        auto vo = Piece(90, c.tpl);
        if (!c.attributes) vo->attributes.clear();
        EquipInfoOneCell* cell = OpenTip(vo);
        ASSERT_TRUE(cell);
        plat::GameObject* mask = driver.Find("UIRoot/Center/EquipInfoPanel/Mask");
        ASSERT_TRUE(mask);
        // The mask stands for the whole screen. The piece has to be centred on it to within one
        // unit and must not stick out at the top or the bottom.
        const plat::Rect screen = mask->GetComponent<plat::UISprite>()->WorldRect();
        const plat::Rect piece = cell->containerInside.Get()->WorldRect();
        EXPECT_NEAR(piece.y + piece.height / 2, screen.y + screen.height / 2, 1.0f);
        EXPECT_GE(piece.y, screen.y);
        EXPECT_LE(piece.yMax(), screen.yMax());
        ExpectRowsFollowEachOther(cell);
        CloseTip();
    }
}

TEST_F(EquipInfoCellTest, RowsOfAPieceWithoutAttributesFollowEachOtherOutsideTheItemView) {
    for (int color : {0, 2, 6}) {
        SCOPED_TRACE(color);
        tables.staticEquipPool->datapool.clear();
        AddRow(4500, color, 7);
        // The piece goes into the bag and is shown by the detail panel with no hero, not by the
        // tip as in the tests above.
        auto vo = BagPiece(91, 4500);
        vo->attributes.clear();
        auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
        ASSERT_TRUE(p);
        p->Create(std::nullopt, vo, false);
        Frame();
        ExpectRowsFollowEachOther(p->cell.Get());
        ui->Destroy(PANEL_ID::EquipInfoOnePanel);
        Advance(1);
        // The next colour makes a bag piece with index 91 again, so the old one must not stay in
        // the model.
        Model().items.clear();
    }
}

TEST_F(EquipInfoCellTest, SetMembersCountWhatTheHeroWears) {
    AddSet(9, 4100, 3);
    auto worn1 = Piece(61, 4101), worn2 = Piece(62, 4102);
    // The hero wears two of the three members, slots 1 and 2. That gives "2/3", leaves the third
    // name in the colour of missing parts, and reaches the bonus at 2 pieces but not the one at 3.
    auto& hero = AddHero(3, {worn1, worn2});
    auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
    ASSERT_TRUE(p);
    p->Create(hero, worn1, false);
    Frame();
    EquipInfoOneCell* cell = p->cell.Get();
    EXPECT_EQ(ShownRows(cell), (std::vector<int>{0, 1, 5, 6, 7, 8, 9, 15, 16, 17, 21, 22, 23, 24}));
    EXPECT_EQ(cell->txtSetNum.Get()->text(), "2/3");
    EXPECT_EQ(cell->txtSetName.Get()->text(), "龙鳞套装  ");
    EXPECT_EQ(cell->txtSetPart[0].Get()->text(), "装备4101（头）");
    EXPECT_EQ(cell->txtSetPart[2].Get()->color(), plat::Color::FromBytes(119, 144, 171));
    EXPECT_EQ(cell->txtSetAddType[0].Get()->color(), plat::Color::FromBytes(35, 221, 131));
    EXPECT_EQ(cell->txtSetAddType[1].Get()->color(), plat::Color::FromBytes(119, 144, 171));
    // The mark shows here because the piece is opened with the hero who wears it; the tip leaves
    // it off.
    EXPECT_TRUE(cell->ifEquip.Get()->activeSelf());
}

TEST_F(EquipInfoCellTest, RefiningButtonsByQualityChoiceAndCampaignReward) {
    struct Case {
        int id, color, line;
        bool xilian, zhong;
    };
    // The two buttons exclude each other: a piece that can be refined shows the first while no
    // line is chosen and the second once one is. Pieces that cannot be refined show neither.
    const Case cases[] = {
        {4201, 4, 0, false, false},    // purple and below are not refined
        {4202, 5, 0, true, false},     // orange
        {4203, 6, 2, false, true},     // a line chosen
        {4204, 6, 5, true, false},     // a line the piece cannot have: none chosen
        {10000012, 6, 0, false, false}, // a campaign reward piece
        {1000001, 6, 0, true, false},  // only part of a reward's id: no match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AddRow(c.id, c.color, 1);
        auto vo = BagPiece(70, c.id);
        vo->attributes = {{35, 100}, {2, 40}, {3, 30}};
        vo->xilianIndex = c.line;
        auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
        ASSERT_TRUE(p);
        p->Create(std::nullopt, vo, false);
        Frame();
        EXPECT_EQ(Active(kOne + "btnXiLian"), c.xilian);
        EXPECT_EQ(Active(kOne + "btnXiLianZhong"), c.zhong);
        ui->Destroy(PANEL_ID::EquipInfoOnePanel);
        Advance(1);
        Model().items.clear();
    }
}

TEST_F(EquipInfoCellTest, DetailFollowsTheStateMessagesAndKeepsItsDrawingWhenThePieceIsGone) {
    AddRow(4301, 5, 1);
    // Prices run well past level 3, so the strengthening click at the end is not silent for want
    // of a next level.
    AddPrices(1, 60, 100);
    auto vo = BagPiece(80, 4301, 2);
    auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
    ASSERT_TRUE(p);
    p->Create(std::nullopt, vo, false);
    Frame();
    const std::string streng = "UIRoot/Center/EquipInfoOnePanel/Window/cell/container/containerInside/txtStrengLevel";
    EXPECT_EQ(Text(streng), "+2");
    auto now = Piece(80, 4301, 3);
    // The model is changed by hand, and the message, which carries no piece, only tells the panel
    // to look again. The panel then holds the new object itself, as the pointer comparison below
    // shows.
    Model().items = {now};
    game().dataPool->UpdateModels(R"({"pd":1097,"a":0})");
    EXPECT_EQ(Text(streng), "+3");
    EXPECT_EQ(p->equipVo, now);
    Model().items.clear();
    game().dataPool->UpdateModels(R"({"pd":1097,"a":0})");
    // With the piece gone from the model, the same message leaves the last drawing in place
    // instead of emptying it.
    EXPECT_EQ(Text(streng), "+3");
    ASSERT_TRUE(Click(kOne + "btnStreng"));
    ASSERT_TRUE(Click(kOne + "btnLock"));
    // Both clicks land on the buttons, yet nothing is sent. Nothing was cleared before, so this
    // also says that opening and updating the panel sent no request.
    EXPECT_TRUE(session().PktIds().empty());
}

} // namespace
