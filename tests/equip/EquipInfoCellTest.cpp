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

namespace {
const std::string kCell = "UIRoot/Center/EquipInfoPanel/Window/cell/container/containerInside/";
const std::string kOne = "UIRoot/Center/EquipInfoOnePanel/Window/buttons/";

class EquipInfoCellTest : public EquipPanelsTest {
protected:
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
    std::vector<int> ShownRows(EquipInfoOneCell* c) {
        std::vector<int> out;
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
        tables.staticEquipPool->datapool.clear();
        AddRow(4001, c.color, 1);
        auto vo = Piece(51, 4001);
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
    int sum = 0;
    for (auto& r : cell->showLines) sum += r.Get()->height();
    EXPECT_EQ(cell->bg.Get()->height(), sum + 162);
    EXPECT_EQ(cell->container.Get()->height(), sum + 162 + 26);
    // Rows are stacked top down.
    EXPECT_EQ(cell->lines[21].Get()->gameObject()->localPosition().y,
              -float(cell->lines[0].Get()->height() + cell->lines[1].Get()->height()));
    EXPECT_FALSE(Active(kCell + "ifEquip")); // a tip never marks the piece as worn
}

TEST_F(EquipInfoCellTest, SetMembersCountWhatTheHeroWears) {
    for (int k = 1; k <= 3; ++k) AddRow(4100 + k, 5, k, 9);
    StaticEquipTaoZhuangVo& set = tables.staticEquipTaoZhuangPool->datapool.emplace_back();
    set.id = 9;
    set.taozhuangName = "龙鳞";
    set.taozhuangMaxNum = 3;
    set.att2 = std::vector<AttributeVo>{{6, 500}};
    set.att3 = std::vector<AttributeVo>{{35, 100}};
    auto worn1 = Piece(61, 4101), worn2 = Piece(62, 4102);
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
    EXPECT_TRUE(cell->ifEquip.Get()->activeSelf());
}

TEST_F(EquipInfoCellTest, RefiningButtonsByQualityChoiceAndCampaignReward) {
    struct Case {
        int id, color, line;
        bool xilian, zhong;
    };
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
    AddPrices(1, 60, 100);
    auto vo = BagPiece(80, 4301, 2);
    auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
    ASSERT_TRUE(p);
    p->Create(std::nullopt, vo, false);
    Frame();
    const std::string streng = "UIRoot/Center/EquipInfoOnePanel/Window/cell/container/containerInside/txtStrengLevel";
    EXPECT_EQ(Text(streng), "+2");
    auto now = Piece(80, 4301, 3);
    Model().items = {now};
    game().dataPool->UpdateModels(R"({"pd":1097,"a":0})");
    EXPECT_EQ(Text(streng), "+3");
    EXPECT_EQ(p->equipVo, now);
    Model().items.clear();
    game().dataPool->UpdateModels(R"({"pd":1097,"a":0})");
    EXPECT_EQ(Text(streng), "+3");
    ASSERT_TRUE(Click(kOne + "btnStreng"));
    ASSERT_TRUE(Click(kOne + "btnLock"));
    EXPECT_TRUE(session().PktIds().empty());
}

} // namespace
