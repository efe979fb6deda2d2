/*
 * Opens the bag screen and checks that messages, tabs and clicks lead to the right grid. A message
 * changes the model, the open screen turns the entries of the current tab into rows of six places,
 * and the scroll list draws the rows in view with bars made of cells. Items and equipment have
 * separate lists, itemScroller and myScroller. The tests read the row records for what is listed
 * and the bars for what is drawn, so models and tables have to be filled before the step that
 * reads them.
 */
#include "BagFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "ui/panels/args/EquipInfoOneArgs.h"
#include "equip/model/EquipModel.h"
#include "hub/bag/BuyPanel.h"
#include "hub/bag/PackageBar.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackagePanel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/args/EquipInfoOneArgs.h"

namespace {

// Builds a message with count entries of one item, amount 1 each, at the indices from, from + 1
// and so on. Since messages add to the bag, Bag(1, 48, id) followed by Bag(49, 1, id) leaves 49
// entries.
std::string Bag(int from, int count, int itemId) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"a", from + i}, {"b", itemId}, {"c", 1}});
    return nlohmann::json{{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", list}}.dump();
}

// The item ids the grid's records hold, row by row, 0 for an empty place.
std::vector<int> GridIds(const EndlessScrollView& list) {
    // For an equipment place the number is the piece's index and not its template id, which lets
    // the equipment test compare it with the order of the pieces. A record that holds something
    // other than a PackageRow makes any_cast throw and fails the test.
    std::vector<int> ids;
    for (const auto& vo : list.datas)
        for (const PackageSlot& s : std::any_cast<const PackageRow&>(vo->data))
            ids.push_back(s.package ? s.package->recordId : s.equip ? s.equip->index : 0);
    return ids;
}

class BagPanelTest : public BagTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function returning void; callers therefore
    // check the pointer themselves before using it.
    PackagePanel* OpenBag() {
        PackagePanel* p = Open<PackagePanel>(PANEL_ID::PackagePanel);
        EXPECT_NE(p, nullptr);
        return p;
    }
    EndlessScrollView& Items(PackagePanel* p) { return *p->itemScroller.Get(); }
};

} // namespace

// Eight rows of six make 48 places, shown even for an empty bag. 48 entries fill them without a
// new row; the 49th opens a ninth, where it takes place 48 (counted from 0) and the other five
// stay 0.
TEST_F(BagPanelTest, TheGridHasEightRowsAtLeastAndGrowsBySixes) {
    AddItem(20001);
    PackagePanel* p = OpenBag();
    ASSERT_TRUE(p);
    EXPECT_EQ(Items(p).datas.size(), 8u);
    EXPECT_EQ(GridIds(Items(p)), std::vector<int>(48, 0));
    ASSERT_FALSE(Items(p).bars.empty());
    auto* first = static_cast<PackageBar*>(Items(p).bars.front().Get());
    EXPECT_FALSE(first->cell1->equipBg->gameObject()->activeSelf()); // an empty place
    EXPECT_FALSE(first->cell1->txtNum->gameObject()->activeSelf());

    // The screen is not reopened and the bar is the one fetched before the message, so this also
    // checks that a bag change refills the cells already on screen.
    Receive(Bag(1, 48, 20001));
    EXPECT_EQ(Items(p).datas.size(), 8u);
    EXPECT_EQ(first->cell1->txtNum->text(), "1");
    EXPECT_EQ(first->cell1->txtName->text(), "物品20001");
    Receive(Bag(49, 1, 20001));
    EXPECT_EQ(Items(p).datas.size(), 9u);
    const std::vector<int> ids = GridIds(Items(p));
    EXPECT_EQ(ids[48], 20001);
    EXPECT_EQ(ids[49], 0);
    // Only the rows in view are built.
    EXPECT_LT(Items(p).bars.size(), 9u);
}

// Both items are in the bag from the start, and each tab must leave out the other's: the second
// place is 0 in both.
TEST_F(BagPanelTest, HomeItemsHaveTheirOwnTab) {
    AddItem(4200005);
    AddItem(4200010);
    Receive(R"({"pd":1003,"a":[{"a":1,"b":4200005,"c":1},{"a":2,"b":4200010,"c":1}]})");
    PackagePanel* p = OpenBag();
    ASSERT_TRUE(p);
    EXPECT_EQ(GridIds(Items(p))[0], 4200010);
    EXPECT_EQ(GridIds(Items(p))[1], 0);
    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab13"));
    EXPECT_EQ(p->nowTypeTop, 13);
    EXPECT_EQ(GridIds(Items(p))[0], 4200005);
    EXPECT_EQ(GridIds(Items(p))[1], 0);
}

TEST_F(BagPanelTest, ABagChangeKeepsTheScrollOffsetATabChangeStartsOver) {
    AddItem(20001);
    Receive(Bag(1, 60, 20001)); // ten rows: more than the window shows
    PackagePanel* p = OpenBag();
    ASSERT_TRUE(p);
    Items(p).MoveToOffset({0, -200});
    Frame();
    const plat::Vec2 scrolled = Items(p).panel->clipOffset();
    ASSERT_LT(scrolled.y, -100);
    // Removing one of 60 entries leaves 59, which still need ten rows (nine hold 54), so the old
    // offset remains valid.
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":0}]})");
    EXPECT_EQ(Items(p).panel->clipOffset().y, scrolled.y);
    EXPECT_EQ(GridIds(Items(p)).size(), 60u); // 59 entries still take ten rows

    // Going to another tab and back counts as a tab change, so the list begins at the top although
    // its contents are the same as before.
    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab13"));
    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab11"));
    EXPECT_EQ(Items(p).panel->clipOffset().y, 0);
}

TEST_F(BagPanelTest, TheEquipmentTabSortsACopyAndKeepsTheFilter) {
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    DataPool& pool = *game().dataPool;
    pool.equipModel = MakeOwnedService<EquipModel>();
    // Index, template id and colour of each piece. The colours 2, 6, 4 are in neither rising nor
    // falling order, so a sort by colour has to move something.
    for (auto [index, templateId, color] : {std::tuple{1, 301, 2}, {2, 302, 6}, {3, 303, 4}}) {
        StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
        row.id = templateId;
        row.color = color;
        row.name = "装备" + std::to_string(templateId);
        auto piece = std::make_shared<EquipVo>();
        piece->index = index;
        piece->equipTemlateId = templateId;
        pool.equipModel->items.push_back(piece);
    }
    PackagePanel* p = OpenBag();
    ASSERT_TRUE(p);
    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab12"));
    EXPECT_FALSE(p->groupItem->activeSelf());
    EXPECT_TRUE(p->groupEquip->activeSelf());
    std::vector<int> shown = GridIds(*p->myScroller.Get());
    // Drops the places behind the three pieces, which would make the comparison fail.
    shown.resize(3);
    std::vector<int> sorted;
    // The expected order comes from the screen's own sorting function, so this comparison shows
    // only that the grid follows it. That it sorts at all is left to the check against 1, 2, 3.
    for (const auto& e : PackagePanel::EquipOf(pool.equipModel.get(), PackagePanel::P_ALL)) sorted.push_back(e->index);
    EXPECT_EQ(shown, sorted);
    EXPECT_NE(sorted, (std::vector<int>{1, 2, 3})); // the colours do reorder them
    // The model must still hold its pieces in arrival order after the sorted list was shown and
    // one more message came in; sorting the model's own vector would break that.
    Receive(R"({"pd":1007})");
    std::vector<int> arrival;
    for (const auto& e : pool.equipModel->items) arrival.push_back(e->index);
    EXPECT_EQ(arrival, (std::vector<int>{1, 2, 3}));

    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/groupEquip/Filters/filter3"));
    EXPECT_EQ(p->nowType, 3);
    // The filter belongs to the equipment tab and has to outlast a visit to another one.
    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab11"));
    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab12"));
    EXPECT_EQ(p->nowType, 3);
}

TEST_F(BagPanelTest, CellsOpenTheirDetailAndClosingRaisesCloseMainBtns) {
    AddItem(20001);
    ArgsStub(1050);
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":4}]})");
    DataPool& pool = *game().dataPool;
    pool.equipModel = MakeOwnedService<EquipModel>();
    auto piece = std::make_shared<EquipVo>();
    piece->index = 77;
    pool.equipModel->items.push_back(piece);

    PackagePanel* p = OpenBag();
    ASSERT_TRUE(p);
    ASSERT_FALSE(p->itemScroller->bars.empty());
    auto* first = static_cast<PackageBar*>(p->itemScroller->bars.front().Get());
    // Calls the cell's handler directly. The amount held, 4, becomes the most the dialog lets one
    // choose.
    first->cell1->BtnClick(nullptr);
    Frame();
    auto* dialog = ui->GetPanelById(PANEL_ID::BuyPanel);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetComponent<BuyPanel>()->maxNum, 4);
    // Closed first, so that a dialog found after the click on the empty cell could come only from
    // that click.
    ui->Destroy(PANEL_ID::BuyPanel);
    Advance(1); // its closing animation
    first->cell2->BtnClick(nullptr); // empty
    Frame();
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::BuyPanel));

    ASSERT_TRUE(driver.Click("UIRoot/Center/PackagePanel/Window/Tabs/tab12"));
    ASSERT_FALSE(p->myScroller->bars.empty());
    static_cast<PackageBar*>(p->myScroller->bars.front().Get())->cell1->BtnClick(nullptr);
    Frame();
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::EquipInfoOnePanel));
    const EquipInfoOneArgs* detailed = StubArgs<EquipInfoOneArgs>(PANEL_ID::EquipInfoOnePanel);
    ASSERT_TRUE(detailed);
    // Compares shared pointers: the detail screen must receive the model's own piece, not an equal
    // copy.
    EXPECT_EQ(detailed->piece, piece);

    std::vector<const BasePanel*> raised;
    // any_cast matches the stored type exactly, so the event has to carry a BasePanel*; a
    // PackagePanel* would be passed over and leave the list empty.
    CallBackFunctionWithObject listener = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& e) {
        if (auto* panel = std::any_cast<BasePanel*>(&e)) raised.push_back(*panel);
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::CloseMainBtns, listener);
    // Kept as a plain address to compare with; it is not followed once the screen is destroyed.
    const BasePanel* bagPanel = p;
    ui->Destroy(PANEL_ID::PackagePanel);
    Advance(1);
    // The listener holds a reference to raised, so it must be gone before that vector is.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::CloseMainBtns, listener);
    EXPECT_EQ(raised, std::vector<const BasePanel*>{bagPanel});
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":2}]})"); // no listener left behind
    EXPECT_EQ(bag().items.front()->num, 2);
}
