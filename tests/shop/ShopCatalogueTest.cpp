/*
 * Checks which equipment the shop catalogue lists, how it groups and sorts the pieces, and what a
 * press on one does. The first fixture fills two shops with equipment; Browse opens the panel for
 * one shop at a given role level, and the tests read back the list's data and cells. The second
 * fixture opens the same panel with a level range and a callback, so a tap hands over an id and
 * closes the panel. There a press is settled only when the hold time has run out, so those tests
 * step the clock around it.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/DataPool.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "shop/store/ShopPanel.h"
#include "shop/store/ShopTuJianBar.h"
#include "shop/store/ShopTuJianCell.h"
#include "shop/store/ShopTuJianPanel.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/args/ShopTuJianArgs.h"
#include "ui/rewards/DropItem.h"

namespace {

class ShopCatalogueTest : public StoreTest {
protected:
    ShopCatalogueTest() {
        StubPanel(ToInt(PANEL_ID::EquipInfoPanel), false);
        AddSuit(1, "龙鳞");
        AddSuit(2, "玄武");
        // Suit shop pieces from level 30 to 70; two suits share level 60.
        int id = 5001;
        // Each tuple is equipment id, level, suit and slot. Suit 2's slot 2 (600) is listed before
        // its slot 1 (602), so a catalogue that kept table order would fail the row checks.
        for (auto [equip, level, suit, pos] : {std::tuple{700, 70, 1, 1}, {600, 60, 2, 2}, {601, 60, 1, 3}, {602, 60, 2, 1},
                                               {500, 50, 1, 1}, {300, 30, 1, 2}}) {
            AddEquip(equip, level, suit, pos);
            AddRow(id++, ShopPanel::P_TAOZHUANG, equip, 6, 29, 10, 1);
        }
        AddRow(id++, ShopPanel::P_TAOZHUANG, 0, 19, 29, 10, 1); // not equipment
        // 450 is sold in the second shop alone, while 500 and 600 are in both, so mixing up the
        // shops changes the expected rows.
        AddEquip(450, 50, 1, 4);
        AddRow(4001, ShopPanel::P_JJC, 450, 6, 4, 10, 1);
        AddRow(4002, ShopPanel::P_JJC, 500, 6, 4, 10, 1);
        AddRow(4003, ShopPanel::P_JJC, 600, 6, 4, 10, 1);
    }
    // The role's level is set before the panel opens because the highest level shown is derived
    // from it. Create then picks the shop.
    ShopTuJianPanel* Browse(int type, int level) {
        game().dataPool->roleVo.level = level;
        auto* p = Open<ShopTuJianPanel>(PANEL_ID::ShopTuJianPanel);
        if (p) p->Create(type);
        Frame();
        return p;
    }
    // Reads the list's data, not its bars, so rows scrolled out of view count too. The any_cast to
    // a reference copies nothing and throws if an entry holds another type.
    std::vector<std::vector<int32_t>> Rows(ShopTuJianPanel* p) {
        std::vector<std::vector<int32_t>> out;
        for (const auto& d : p->scroller->datas) out.push_back(std::any_cast<const ShopTuJianBarData&>(d->data).equipIds);
        return out;
    }
    // Null when the row has no bar or the index is past its last cell. Inactive cells are counted,
    // so the index follows the bar's child order.
    ShopTuJianCell* Piece(ShopTuJianPanel* p, int row, int at) {
        auto* bar = dynamic_cast<ShopTuJianBar*>(p->scroller->GetBar(row));
        if (!bar) return nullptr;
        auto cells = bar->group->GetComponentsInChildren<ShopTuJianCell>(true);
        return at < int(cells.size()) ? cells[size_t(at)] : nullptr;
    }
    void Press(ShopTuJianCell* c, bool down) {
        plat::GameObject* go = c->dropItem->gameObject();
        plat::UIEventListener::Get(go)->onPress(go, down);
    }
};

TEST_F(ShopCatalogueTest, BrowsingReachesALevelThatFollowsTheRole) {
    using RowIds = std::vector<std::vector<int32_t>>;
    // At role level 25 the limit is 50, so the level 60 and 70 pieces drop out, and suit 2 with
    // them. At 40 the suit shop reaches 70 but the other shop stops at 50: 600 is left out, and
    // 500 (slot 1) comes before 450 (slot 4) at equal level.
    const struct {
        int type, level, maxLevel;
        const char* title;
        RowIds rows;
    } cases[] = {{ShopPanel::P_TAOZHUANG, 25, 50, "套装商店图鉴", RowIds{{500, 300}}},
                 {ShopPanel::P_TAOZHUANG, 40, 70, "套装商店图鉴", RowIds{{700, 601, 500, 300}, {602, 600}}},
                 {ShopPanel::P_JJC, 40, 50, "竞技商店图鉴", RowIds{{500, 450}}}};
    for (const auto& c : cases) {
        ShopTuJianPanel* p = Browse(c.type, c.level);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->maxLevel, c.maxLevel) << c.level;
        EXPECT_EQ(p->txtTitle->text(), c.title);
        EXPECT_EQ(Rows(p), c.rows) << c.level;
        ui->Destroy(PANEL_ID::ShopTuJianPanel);
        Frame();
    }
}

TEST_F(ShopCatalogueTest, ARowNamesItsSuitAndABrowsingTapOpensTheTip) {
    ShopTuJianPanel* p = Browse(ShopPanel::P_TAOZHUANG, 40);
    ASSERT_TRUE(p);
    auto* bar = dynamic_cast<ShopTuJianBar*>(p->scroller->GetBar(1));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->title->text(), "玄武");
    // Row 1 is suit 2 with 602 then 600, so the second piece is 600, the id in the middle of the
    // string below.
    ShopTuJianCell* c = Piece(p, 1, 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->str, "6|600|1");
    EXPECT_EQ(c->gameObject()->localPosition().x, 110.0f) << "two pieces start at the left edge";
    // While browsing, a plain click opens the tip at once; no hold time is involved.
    testsupport::ClickListener(c->dropItem->gameObject());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipInfoPanel));
}

// The same equipment and shops, with the panel opened to choose a piece instead of to look at one.
class ShopPickTest : public ShopCatalogueTest {
protected:
    ShopTuJianPanel* Pick() {
        // As the equipment exchange opens it.
        ui->Create(PANEL_ID::ShopTuJianPanel, ShopTuJianArgs{60, 60, [this](int32_t id) { picked.push_back(id); }});
        Frame();
        Frame();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::ShopTuJianPanel);
        return go ? go->GetComponent<ShopTuJianPanel>() : nullptr;
    }
    // Ids in the order the callback delivered them, so a second pick from one tap would show as an
    // extra entry.
    std::vector<int32_t> picked;
};

TEST_F(ShopPickTest, ATapPicksAndCloses) {
    ShopTuJianPanel* p = Pick();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtTitle->text(), "装备兑换");
    // The range 60 to 60 leaves three pieces: 601 in suit 1, and 602 before 600 in suit 2 by slot.
    EXPECT_EQ(Rows(p), (std::vector<std::vector<int32_t>>{{601}, {602, 600}}));
    ShopTuJianCell* c = Piece(p, 0, 0);
    ASSERT_TRUE(c);
    Press(c, true);
    Press(c, false);
    AdvanceTime(0.2);
    EXPECT_TRUE(picked.empty()) << "the pick waits out the hold time";
    // 0.2 and 0.15 make 0.35 seconds, the same span that counts as a hold in the next test. Here
    // the finger was already up, so it ends in a pick.
    AdvanceTime(0.15);
    EXPECT_EQ(picked, (std::vector<int32_t>{601}));
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ShopTuJianPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipInfoPanel));
}

TEST_F(ShopPickTest, AHeldPressOpensTheTipAndADragPicksNothing) {
    ShopTuJianPanel* p = Pick();
    ASSERT_TRUE(p);
    ShopTuJianCell* c = Piece(p, 1, 0);
    ASSERT_TRUE(c);
    Press(c, true);
    // The tip opens with the finger still down; the release afterwards is not what triggers it.
    AdvanceTime(0.35);
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipInfoPanel));
    EXPECT_TRUE(picked.empty());
    Press(c, false);
    // Closed again so that the last check of this test can tell whether the drag opened a tip.
    ui->Destroy(PANEL_ID::EquipInfoPanel);
    Frame();

    // Released, then the list moved by more than 5 before the hold time ran out.
    Press(c, true);
    Press(c, false);
    p->scroller->panel->SetClipOffset({0, -6});
    c->OnPressed();
    AdvanceTime(0.35);
    EXPECT_TRUE(picked.empty());
    // A pick would have closed the panel, so its being open is a second sign that nothing was
    // chosen.
    EXPECT_TRUE(IsOpen(PANEL_ID::ShopTuJianPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipInfoPanel));
}

TEST_F(ShopCatalogueTest, PiecesSortByLevelSuitThenSlot) {
    StaticEquipVo a, b;
    a.zhuangdeng = b.zhuangdeng = 60;
    a.taozhuangId = 1;
    b.taozhuangId = 2;
    // A negative result puts the first piece ahead: at equal level, suit 1 comes before suit 2.
    EXPECT_LT(ShopTuJianPanel::SortEquip(a, b), 0);
    b.taozhuangId = 1;
    a.warePos = 3;
    b.warePos = 2;
    // Same level and suit, so the slot decides: 3 goes after 2.
    EXPECT_GT(ShopTuJianPanel::SortEquip(a, b), 0);
    b.zhuangdeng = 50;
    // Level outweighs the slot, and the higher one leads: 60 goes before 50 although its slot
    // number is larger.
    EXPECT_LT(ShopTuJianPanel::SortEquip(a, b), 0);
}

} // namespace
