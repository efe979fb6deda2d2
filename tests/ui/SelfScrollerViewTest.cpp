/*
 * Checks how SelfScrollerView spreads a long set of records over a few wrapped items, and which
 * records the window shows after a jump or a refresh. MakeList has to come first, because it sets
 * the panel, the list and the axis that Init, Items and InView rely on. Items compares each item's
 * place with its record, while InView works out from the clip offset which records can be seen.
 * Vertical lists number their places from the bottom up, so a record's place depends on how many
 * records there are.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWrapContent.h"
#include "support/TestGame.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/lists/SelfScrollerView.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

// Keeps the bound record for Items and InView. Records must hold an int, as Records makes them,
// since any_cast throws on another type.
class BoundItem : public SelfScrollerBar {
public:
    PLAT_COMPONENT(BoundItem)
    void Create(const EventParam& obj) override { shown = std::any_cast<int>(obj); }
    int shown = -1;
};

// Items 200 x 100 (vertical) or 100 x 200 (horizontal) in a 250 long window.
class SelfScrollerViewTest : public ::testing::Test, public testsupport::TestGame {
protected:
    SelfScrollerViewTest() {
        item = GameObject::NewInert("Item");
        item->AddComponent<plat::UISprite>()->SetDimensions(200, 100);
        item->AddComponent<BoundItem>();
        itemH = GameObject::NewInert("ItemH");
        itemH->AddComponent<plat::UISprite>()->SetDimensions(100, 200);
        itemH->AddComponent<BoundItem>();
    }

    SelfScrollerView* MakeList(bool vertical) {
        vertical_ = vertical;
        GameObject* go = runtime().Create("Scroller");
        // The start is off zero so that the tests can tell a move relative to the starting place
        // from one to an absolute position.
        go->SetLocalPosition({0, 40, 0});
        panel = go->AddComponent<plat::UIPanel>();
        panel->SetClipping(plat::Clipping::Clip);
        panel->SetBaseClipRegion({0, 0, vertical ? 200.0f : 250.0f, vertical ? 250.0f : 200.0f});
        go->AddComponent<plat::UIScrollView>()->movement =
            vertical ? plat::ScrollMovement::Vertical : plat::ScrollMovement::Horizontal;
        list = go->AddComponent<SelfScrollerView>();
        return list;
    }
    static std::vector<EventParam> Records(int n) {
        std::vector<EventParam> out;
        for (int i = 0; i < n; ++i) out.emplace_back(i);
        return out;
    }
    void Init(int n, bool ifScroll) { list->Init(vertical_ ? item.get() : itemH.get(), Records(n), ifScroll); }

    // (real index, record shown) of every item, in creation order.
    std::vector<std::pair<int, int>> Items() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& t : list->tsBars) {
            const Vec3 p = t->localPosition();
            // Items are 100 apart on either axis, so the position divided by 100 is the real
            // index; rounding absorbs small float errors.
            out.emplace_back(int(std::lround((vertical_ ? p.y : p.x) / 100)), t->GetComponent<BoundItem>()->shown);
        }
        return out;
    }
    // Records of the items that overlap the window.
    std::set<int> InView() const {
        const Vec2 c = panel->clipOffset();
        std::set<int> out;
        for (const auto& t : list->tsBars) {
            const float at = vertical_ ? t->localPosition().y - c.y : t->localPosition().x - c.x;
            // Half an item is 50 and half the window 125. Both comparisons are strict, so an item
            // that only touches the edge is left out: after MoveToEnd record 6 stands at 300 - 125
            // = 175, and 175 - 50 is not below 125.
            if (at + 50 > -125 && at - 50 < 125) out.insert(t->GetComponent<BoundItem>()->shown);
        }
        return out;
    }

    std::unique_ptr<GameObject> item, itemH;
    plat::UIPanel* panel = nullptr;
    SelfScrollerView* list = nullptr;
    bool vertical_ = true;
};

TEST_F(SelfScrollerViewTest, MakesAWindowsWorthOfItemsOrAllWhenTheyNearlyFit) {
    MakeList(true);
    Init(3, true);
    EXPECT_EQ(list->barCount, 3);
    EXPECT_EQ(list->tsBars.size(), 3u);
    Init(10, true);
    // A 250 window can need three items of 100, and one spare makes four. The three items of the
    // earlier Init must not remain beside them, which the child count checks.
    EXPECT_EQ(list->barCount, 4);
    EXPECT_EQ(list->wrapContent->gameObject()->childCount(), 4u);
    EXPECT_EQ(list->wrapContent->maxIndex, 9);
    EXPECT_EQ(InView(), (std::set<int>{0, 1, 2}));
    // Vertical places run upwards, so record r of n stands at n - 1 - r: here 10 - 1 - 0 = 9.
    EXPECT_EQ(Items().front(), std::make_pair(9, 0)); // record 0 at the top
}

TEST_F(SelfScrollerViewTest, MoveToEndPutsTheLastFullPageInTheWindow) {
    MakeList(true);
    Init(10, true);
    list->MoveToEnd();
    // Record 7's top edge at the window's top.
    EXPECT_FLOAT_EQ(panel->clipOffset().y, 125);
    EXPECT_EQ(panel->gameObject()->localPosition(), Vec3(0, 40 - 125, 0));
    const auto items = Items();
    EXPECT_EQ(items[0], std::make_pair(2, 7));
    EXPECT_EQ(items[1], std::make_pair(1, 8));
    EXPECT_EQ(items[2], std::make_pair(0, 9));
    // The spare item: the toolkit's wrap pass keeps it on the window's other side, above.
    EXPECT_EQ(items[3], std::make_pair(3, 6));
    EXPECT_EQ(InView(), (std::set<int>{7, 8, 9}));
}

TEST_F(SelfScrollerViewTest, ARefreshWithAppendedRecordsKeepsTheSameRecordsInView) {
    MakeList(true);
    Init(10, true);
    list->MoveToIndex(3);
    const std::set<int> before = InView();
    EXPECT_EQ(before, (std::set<int>{3, 4, 5}));
    // With 12 records, record 3 moves from place 10 - 1 - 3 = 6 to 12 - 1 - 3 = 8, which is 200
    // units up. The window has to move along, or it would show records 5 to 7.
    Init(12, false);
    EXPECT_EQ(InView(), before);
    Frame();
    EXPECT_EQ(InView(), before);
    Init(12, true);
    EXPECT_EQ(InView(), (std::set<int>{0, 1, 2}));
    // No records: the list stays as it was.
    list->Init(item.get(), {}, true);
    EXPECT_EQ(list->datas.size(), 12u);
    EXPECT_EQ(list->tsBars.size(), 4u);
}

TEST_F(SelfScrollerViewTest, HorizontalItemsStandAtTheirRecordsIndex) {
    MakeList(false);
    Init(10, true);
    list->MoveToIndex(2);
    // Record 2's left edge is at 200 - 50 = 150; adding half the window, 125, gives the centre at
    // 275.
    EXPECT_FLOAT_EQ(panel->clipOffset().x, 125 - 50 + 200);
    const auto items = Items();
    // On this axis place and record are the same number, with no reversal. The fourth item is the
    // spare and is not checked here.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(items[i], std::make_pair(2 + int(i), 2 + int(i)));
    EXPECT_EQ(InView(), (std::set<int>{2, 3, 4}));
}

} // namespace
