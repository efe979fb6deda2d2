/*
 * Checks the skin panel: the order of its list, what a cell shows for a skin in use, owned or
 * locked, and how choosing one works. Ownership and the skin in use come from the role data, names
 * and attributes from the table that the base fixture fills. A click sends a request, and the
 * cells change when the role update arrives.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/panels/FeiJiSkinCell.h"
#include "minigame/panels/FeiJiSkinPanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

namespace {

class FeiJiSkinTest : public MiniGameTest {
protected:
    std::vector<int32_t> Order() {
        std::vector<int32_t> ids;
        for (const StaticFeiJiPiFuVo* r : FeiJiSkinPanel::SortedSkins()) ids.push_back(r->id);
        return ids;
    }
    // Read next to Order, this shows that sorting arranges pointers to the rows and leaves the
    // shared table as it was.
    std::vector<int32_t> TableOrder() {
        std::vector<int32_t> ids;
        for (const StaticFeiJiPiFuVo& r : tables.staticFeiJiPiFuPool->datapool) ids.push_back(r.id);
        return ids;
    }
    // Finds the active cell of a skin; a cell with no row yet is passed over, and null means none
    // was found.
    FeiJiSkinCell* Cell(int32_t id) {
        for (FeiJiSkinCell* c : ui->gameObject()->GetComponentsInChildren<FeiJiSkinCell>(false))
            if (c->staticVo && c->staticVo->id == id) return c;
        return nullptr;
    }
};

TEST_F(FeiJiSkinTest, OwnedSkinsComeFirstAndTheTableKeepsItsOrder) {
    // Skin 0 counts as owned though the list names just 5 and 2. Owned ones come first, 0, 2, 5,
    // then 1, 3, each group by id.
    Receive2004({{"roleData", Role({{"p", {5, 2}}})}});
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 2, 5, 1, 3}));
    EXPECT_EQ(TableOrder(), (std::vector<int32_t>{0, 3, 1, 5, 2}));
}

TEST_F(FeiJiSkinTest, ANewPlayerOwnsTheDefaultSkinInUse) {
    auto* panel = Open<FeiJiSkinPanel>(PANEL_ID::FeiJiSkinPanel);
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_EQ(Text("UIRoot/Center/FeiJiSkinPanel/Window/txtNum"), "1 / 5");
    EXPECT_EQ(panel->scroller->datas.size(), 5u);
    FeiJiSkinCell* def = Cell(0);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->sprShiYongZhong->activeSelf());
    EXPECT_FALSE(def->btnUse->activeSelf());
    EXPECT_FALSE(def->sprTiaoJian->gameObject()->activeSelf()); // no obtain text
    EXPECT_EQ(def->labDesc->text(), "");
    FeiJiSkinCell* locked = Cell(1);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->btnUse->activeSelf());
    EXPECT_FALSE(locked->sprShiYongZhong->activeSelf());
    EXPECT_EQ(locked->sprIcon->color(), plat::Color::Black());
    // Each attribute makes one line with its own line break, so the text ends in one too. The
    // second attribute has no number to show.
    EXPECT_EQ(locked->labDesc->text(), "磁铁持续时间+20%\n撞击不会减速\n");
    EXPECT_EQ(locked->labDesc->color(), locked->InactiveColor);
}

TEST_F(FeiJiSkinTest, ChoosingSendsOneRequestAndWaitsForTheRoleUpdate) {
    Receive2004({{"roleData", Role({{"p", {1}}})}});
    ASSERT_NE(Open<FeiJiSkinPanel>(PANEL_ID::FeiJiSkinPanel), nullptr);
    Frame();
    FeiJiSkinCell* one = Cell(1);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->btnUse->activeSelf());
    EXPECT_EQ(one->sprIcon->color(), plat::Color::White());
    EXPECT_EQ(one->labDesc->color(), one->activeColor1);
    testsupport::ClickListener(one->btnUse.Get());
    ASSERT_EQ(Sent(2015).size(), 1u);
    EXPECT_EQ(Sent(2015)[0]["nowPiFu"], 1);
    // The click changes nothing locally: the role still uses skin 0, and so does its cell, until
    // the update with key o.
    EXPECT_EQ(pool().feiJiroleVo.nowPiFu, 0);
    EXPECT_TRUE(Cell(0)->sprShiYongZhong->activeSelf());

    Receive2004({{"roleData", {{"o", 1}}}});
    EXPECT_TRUE(Cell(1)->sprShiYongZhong->activeSelf());
    EXPECT_FALSE(Cell(1)->btnUse->activeSelf());
    EXPECT_TRUE(Cell(0)->btnUse->activeSelf());
}

// The scale drops by 0.1 for each 275 units from the centre: 550 gives 1 - 0.2 = 0.8.
TEST(FeiJiSkinCellScale, ShrinksWithTheDistanceFromTheCentre) {
    EXPECT_FLOAT_EQ(FeiJiSkinCell::ScaleAt(0), 1.0f);
    EXPECT_FLOAT_EQ(FeiJiSkinCell::ScaleAt(275), 0.9f);
    EXPECT_FLOAT_EQ(FeiJiSkinCell::ScaleAt(550), 0.8f);
}

TEST_F(FeiJiSkinTest, CellsScaleByWhereTheyStand) {
    ASSERT_NE(Open<FeiJiSkinPanel>(PANEL_ID::FeiJiSkinPanel), nullptr);
    Frame();
    for (FeiJiSkinCell* c : ui->gameObject()->GetComponentsInChildren<FeiJiSkinCell>(false)) {
        // The centre is at world x 0, and the absolute value makes cells to the left and right
        // shrink alike.
        const float d = std::fabs(c->gameObject()->WorldPosition().x);
        EXPECT_NEAR(c->group->localScale().x, 1.0f - 0.1f * d / 275.0f, 1e-4) << c->gameObject()->Path();
    }
}

} // namespace
