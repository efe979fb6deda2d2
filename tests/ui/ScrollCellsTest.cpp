/*
 * Checks the array that scrolling lists keep their cells in, and the base component of such a
 * cell. The array tests use a bare array with inert cells and follow its order, length and spare
 * slots through inserts and removals. The cell tests run a small game scene, where a click has to
 * travel from the collider to the event centre and destruction has to run the teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "ui/lists/ScrollChildArray.h"
#include "ui/lists/SelfScrollBar.h"

namespace {

// The fixture owns the cells and the array merely refers to them, so taking a cell out of the
// array does not destroy it.
class ScrollChildArrayTest : public ::testing::Test {
protected:
    // With 25 cells a test can fill 21 places, enough to make the array grow twice, and still have
    // cells left that were not added.
    ScrollChildArrayTest() {
        for (int i = 0; i < 25; ++i) {
            cells.push_back(plat::GameObject::NewInert("c" + std::to_string(i)));
            cells.back()->AddComponent<SelfScrollBar>();
        }
    }
    plat::GameObject* C(int i) { return cells[size_t(i)].get(); }
    // Walks the used part of the array, not its spare slots. It reads a name from every entry, so
    // it must not be called while a destroyed cell is still within the length.
    std::string Order() const {
        std::string out;
        for (int i = 0; i < arr.length; ++i) out += (i ? " " : "") + arr.Get(i)->name();
        return out;
    }
    std::vector<std::unique_ptr<plat::GameObject>> cells;
    ScrollChildArray arr;
};

// The size of the list is its capacity and length is the part in use. Capacity starts at 10 and
// goes to 20 with the 11th cell and to 30 with the 21st. The repeated cell and the null leave the
// length at 21, and Contain answers -1 for a cell that is not in the array.
TEST_F(ScrollChildArrayTest, AddIgnoresDuplicatesAndGrowsByTen) {
    EXPECT_EQ(arr.list.size(), 10u);
    for (int i = 0; i < 21; ++i) arr.Add(C(i));
    arr.Add(C(3));
    arr.Add(nullptr);
    EXPECT_EQ(arr.length, 21);
    EXPECT_EQ(arr.list.size(), 30u);
    EXPECT_EQ(arr.Contain(C(20)), 20);
    EXPECT_EQ(arr.Contain(C(24)), -1);
}

TEST_F(ScrollChildArrayTest, InsertAndRemoveKeepTheOrderWithoutGaps) {
    for (int i = 0; i < 3; ++i) arr.Add(C(i));
    // Starting from "c0 c1 c2", c9 goes in front and c8 then goes to index 2, giving "c9 c0 c8 c1
    // c2". Adding c1 again neither moves it nor adds a second entry.
    arr.AddAt(C(9), 0);
    arr.AddAt(C(8), 2);
    arr.AddAt(C(1), 0); // already present
    EXPECT_EQ(Order(), "c9 c0 c8 c1 c2");
    EXPECT_EQ(arr.RemoveAt(1), C(0));
    EXPECT_EQ(arr.Remove(C(2)), C(2));
    EXPECT_EQ(Order(), "c9 c8 c1");
    // After two removals three cells are left at indexes 0 to 2, so 3 is just outside the range.
    // Bad indexes and absent cells give null and leave the length alone.
    EXPECT_EQ(arr.RemoveAt(3), nullptr);
    EXPECT_EQ(arr.RemoveAt(-1), nullptr);
    EXPECT_EQ(arr.Remove(C(2)), nullptr);
    EXPECT_EQ(arr.length, 3);
}

TEST_F(ScrollChildArrayTest, InsertingAtTheFrontOfAnEmptiedArrayKeepsTheCell) {
    // A one-cell list moving its last cell to the front: take it out, insert it at 0.
    arr.Add(C(0));
    // The array is empty between these two calls, so index 0 is also its end. The insert must work
    // there, or the list would lose its one cell.
    plat::GameObject* last = arr.RemoveAt(arr.length - 1);
    arr.AddAt(last, 0);
    EXPECT_EQ(arr.length, 1);
    EXPECT_EQ(arr.Contain(C(0)), 0);
    arr.Add(C(1));
    EXPECT_EQ(Order(), "c0 c1");
}

TEST_F(ScrollChildArrayTest, InsertingPastTheEndAppendsAndSaysSo) {
    testsupport::LogCapture log;
    arr.Add(C(0));
    arr.AddAt(C(1), 1); // just past the end: an append, no complaint
    EXPECT_TRUE(log.Errors().empty());
    // Index 7 lies beyond the length of 2 and -2 lies below zero. Both cells are appended and not
    // dropped, and each call logs one error.
    arr.AddAt(C(2), 7);
    arr.AddAt(C(3), -2);
    EXPECT_EQ(Order(), "c0 c1 c2 c3");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ScrollChildArrayTest, InsertingIntoAFullArrayGrowsIt) {
    for (int i = 0; i < 10; ++i) arr.Add(C(i));
    // All ten slots are taken, so room has to be made before the cells from index 5 on move up by
    // one. That shift takes c9 from index 9 to 10.
    arr.AddAt(C(10), 5);
    EXPECT_EQ(arr.length, 11);
    EXPECT_EQ(arr.list.size(), 20u);
    EXPECT_EQ(arr.Contain(C(10)), 5);
    EXPECT_EQ(arr.Contain(C(9)), 10);
}

TEST_F(ScrollChildArrayTest, ClearAndInitGroup) {
    for (int i = 0; i < 12; ++i) arr.Add(C(i));
    // The group is written to the cells in the array, c0 to c11, while c12 keeps its default of 0.
    // Clear then drops the grown list back to its starting capacity of 10.
    arr.InitGroup(4);
    EXPECT_EQ(C(11)->GetComponent<SelfScrollBar>()->Group, 4);
    EXPECT_EQ(C(12)->GetComponent<SelfScrollBar>()->Group, 0);
    arr.Clear();
    EXPECT_EQ(arr.length, 0);
    EXPECT_EQ(arr.list.size(), 10u);
    EXPECT_EQ(arr.Get(0), nullptr);
}

TEST_F(ScrollChildArrayTest, ACellDestroyedElsewhereReadsAsNone) {
    testsupport::TestGame game;
    plat::GameObject* live = game.runtime().Create("live");
    arr.Add(live);
    arr.Add(C(0));
    // The destruction is carried through by the following frame. After it the array still has the
    // slot, but Get answers null in place of a dead pointer.
    game.runtime().Destroy(live);
    game.Frame();
    EXPECT_EQ(arr.Get(0), nullptr);
    // Null is also the answer for a bad index, so the return value alone does not tell whether a
    // slot was removed.
    EXPECT_EQ(arr.RemoveAt(0), nullptr); // its slot still goes
    EXPECT_EQ(Order(), "c0");
}

// Counts into the test, since the cell is gone when the count matters.
struct CountingBar : SelfScrollBar {
    PLAT_COMPONENT(CountingBar)
    void Create(const EventParam& obj) override { bound.push_back(std::any_cast<int>(obj)); }
    // Counts through a pointer that belongs to the test, because the component's own fields are
    // gone once the cell is destroyed. With no pointer set it counts nothing.
    void Remove() override {
        if (removes) ++*removes;
    }
    std::vector<int> bound;
    int* removes = nullptr;
};

class SelfScrollBarTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // Clicks are aimed through a camera at a known screen size, so both are set up before any cell
    // is made. The listener notes which object each bar click carries.
    SelfScrollBarTest() : driver(runtime()) {
        runtime().input().SetScreenSize(1280, 720);
        driver.EnsureCamera();
        events.AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK,
                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                               clicked.push_back(std::any_cast<plat::ObjRef>(p).Get());
                           }));
    }
    EventCenter events;
    testsupport::UiDriver driver;
    std::vector<plat::Object*> clicked;
};

TEST_F(SelfScrollBarTest, AClickRaisesTheBarClickWithTheCellsObject) {
    plat::GameObject* list = runtime().Create("List");
    list->AddComponent<plat::UIPanel>();
    plat::GameObject* cell = runtime().Create("bar0", list);
    cell->SetLayer(20);
    // The collider gives the cell an area of 100 by 50 to be hit in. The bar component hooks the
    // click but brings no area of its own here.
    cell->AddComponent<plat::BoxCollider>()->size = {100, 50, 0};
    cell->AddComponent<SelfScrollBar>();
    Frame(); // the start hook hooks the click
    ASSERT_TRUE(driver.Click("List/bar0")) << driver.lastError();
    EXPECT_EQ(clicked, std::vector<plat::Object*>{cell});
}

TEST_F(SelfScrollBarTest, DestroyingTheCellRunsItsTeardown) {
    int removes = 0;
    plat::GameObject* cell = runtime().Create("bar0");
    auto* bar = cell->AddComponent<CountingBar>();
    bar->removes = &removes;
    bar->Create(EventParam(3));
    EXPECT_EQ(bar->bound, std::vector<int>{3});
    bar->Remove(); // the list calls it, then the destruction does again
    runtime().Destroy(cell);
    Frame();
    // One call came from the test and one from the destruction, so Remove in a derived cell has to
    // stand being run twice.
    EXPECT_EQ(removes, 2);
}

} // namespace
