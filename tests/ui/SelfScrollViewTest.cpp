/*
 * Exercises SelfScrollView both through its calls (AddChild, the jumps, Remove) and through
 * pointer events handed to a camera frame by frame. The fixture supplies cells 100 units long and,
 * by default, a window of 350, from which the expected positions are worked out. Since a few cells
 * are reused for many records, the tests compare the content's position, the records shown and the
 * places of the cells, which have to agree. A test calls MakeList, then Fill, and for a gesture
 * Press, MoveBy and Release in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "ui/lists/AdaptiveUI.h"
#include "ui/lists/SelfScrollBar.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/widgets/TweenFinished.h"
#include "platform/templates/ComponentRegistry.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

// A cell that remembers the record it shows and how often it was torn down.
class RecordCell : public SelfScrollBar {
public:
    PLAT_COMPONENT(RecordCell)
    void Create(const EventParam& obj) override { shown = std::any_cast<int>(obj); }
    void Remove() override { ++removed; }
    int shown = -1;
    // Static because the count is read after the cells are gone. It runs on across tests, so a
    // test that reads it must reset it first.
    static inline int removed = 0;
};

class SelfScrollViewTest : public ::testing::Test, public testsupport::TestGame {
protected:
    SelfScrollViewTest() {
        RegisterUiFeature(FeaturePhase::Components); // the finish message
        runtime().Create("Camera")->AddComponent<plat::UICamera>();
        cellV = MakeTemplate("CellV", {600, 100, 1});
        cellH = MakeTemplate("CellH", {100, 600, 1});
    }

    // The box is the only size the list can take its pitch from: 100 along the scroll axis and 600
    // across it. The event layer lets the camera's pointer test find the cells.
    static std::unique_ptr<GameObject> MakeTemplate(const std::string& name, Vec3 box) {
        auto t = GameObject::NewInert(name);
        t->SetLayer(plat::UICamera::kEventLayer);
        t->AddComponent<plat::BoxCollider>()->size = box;
        t->AddComponent<RecordCell>();
        return t;
    }

    // Builds the window with its content child. The window is 600 across and `see` long, and
    // seeSize has to match the clip length on the scroll axis.
    SelfScrollView* MakeList(bool vertical, Vec3 at = {}, float see = 350) {
        GameObject* go = runtime().Create("List");
        go->SetLocalPosition(at);
        go->SetLayer(plat::UICamera::kEventLayer);
        auto* panel = go->AddComponent<plat::UIPanel>();
        panel->SetClipping(plat::Clipping::Clip);
        panel->SetBaseClipRegion({0, 0, vertical ? 600.0f : see, vertical ? see : 600.0f});
        GameObject* content = runtime().Create("Content", go);
        content->SetLayer(plat::UICamera::kEventLayer);
        auto* list = go->AddComponent<SelfScrollView>();
        list->dragObject = content;
        list->movement = vertical ? Movement::Vertical : Movement::Horizontal;
        list->seeSize = see;
        // The keys are the list's address and that address plus one, so neither the two callbacks
        // nor two lists share a key. The counters, however, add up over all lists of a test.
        list->ChangeCall = CallFunction::Keyed(this, uintptr_t(list), [this] { ++changes; });
        list->moveEndCallBack = CallFunction::Keyed(this, uintptr_t(list) + 1, [this] { ++moveEnds; });
        // Lets the list start without time passing. It comes last because the start needs
        // dragObject, movement and seeSize in place.
        Frame(0);
        return list;
    }

    void Fill(SelfScrollView* list, int n, int first = 0) {
        const GameObject* t = list->movement == Movement::Vertical ? cellV.get() : cellH.get();
        for (int i = 0; i < n; ++i) list->AddChild(t, first + i, {0, 0, -1});
    }

    // Scroll position along the list's own axis. Moving towards later records raises it for a
    // vertical list and lowers it for a horizontal one.
    static float Pos(SelfScrollView* list) {
        const Vec3 p = list->dragObject->localPosition();
        return list->movement == Movement::Vertical ? p.y : p.x;
    }
    // Records shown by the cells, in display order.
    static std::vector<int> Shown(SelfScrollView* list) {
        std::vector<int> out;
        for (int i = 0; i < list->al.length; ++i) out.push_back(list->al.Get(i)->GetComponent<RecordCell>()->shown);
        return out;
    }
    // Pointer gestures at a UI point, in pixels of the current screen.
    Vec2 Px(Vec2 ui) { return plat::UICamera::UIToScreen(runtime().input(), ui); }
    void Press(Vec2 ui) {
        runtime().input().PointerDown(Px(ui));
        Frame();
    }
    // From where the pointer is.
    void MoveBy(Vec2 pixels, int steps) {
        // Steps are measured from the starting point rather than added up, so the last one lands
        // exactly on start + pixels. Each gets its own frame, so the list sees the places in
        // between and can recycle cells on the way.
        const Vec2 start = runtime().input().pointerPosition();
        for (int i = 1; i <= steps; ++i) {
            runtime().input().PointerMove(start + pixels * (float(i) / float(steps)));
            Frame();
        }
    }
    // Lifts the pointer where it stands, so the release adds no movement of its own.
    void Release() {
        runtime().input().PointerUp(runtime().input().pointerPosition());
        Frame();
    }

    std::unique_ptr<GameObject> cellV, cellH;
    int changes = 0;
    int moveEnds = 0;
};

TEST_F(SelfScrollViewTest, TakesThePitchFromTheFirstCellAndKeepsAFixedSetOfCells) {
    SelfScrollView* list = MakeList(true);
    Fill(list, 10);
    EXPECT_FLOAT_EQ(list->spaceSize, 100);
    // The window holds 3.5 pitches, so up to five cells can be partly visible at once; ten records
    // still need no more than these.
    EXPECT_EQ(list->viewNum, 5);
    EXPECT_EQ(list->al.length, 5);
    EXPECT_FLOAT_EQ(list->childSize, 1000);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->al.Get(0)->name(), "bar0");
    // Half the window less half a cell: 175 - 50 = 125. Record 4 lies four pitches lower, at 125 -
    // 400 = -275.
    EXPECT_FLOAT_EQ(list->al.Get(0)->localPosition().y, 125);
    EXPECT_FLOAT_EQ(list->al.Get(4)->localPosition().y, -275);
}

TEST_F(SelfScrollViewTest, JumpsPutARecordsLeadingEdgeAtTheWindowEdgeAndTheEndAtTheEnd) {
    SelfScrollView* list = MakeList(true);
    Fill(list, 10);
    struct Case {
        int index;
        float pos;
        int first;
    };
    // Index 8 would need 800, but the content ends at 1000 - 350 = 650, so the jump stops at the
    // last whole pitch before that, 600. The five cells then begin at record 5, because beginning
    // at 6 would run past record 9. A negative index acts like 0.
    for (const Case& c : {Case{0, 0, 0}, Case{3, 300, 3}, Case{8, 600, 5}, Case{-4, 0, 0}}) {
        list->MoveToIndex(c.index);
        EXPECT_FLOAT_EQ(Pos(list), c.pos) << c.index;
        EXPECT_EQ(Shown(list).front(), c.first) << c.index;
        EXPECT_FALSE(list->ifEnd);
    }
    // Cleared so that only the report from MoveToEnd is counted.
    moveEnds = 0;
    list->MoveToEnd();
    EXPECT_FLOAT_EQ(Pos(list), 650);
    EXPECT_TRUE(list->ifEnd);
    EXPECT_EQ(Shown(list), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(moveEnds, 1);
    // Every cell stands at its record's place.
    for (int i = 0; i < list->al.length; ++i)
        EXPECT_FLOAT_EQ(list->al.Get(i)->localPosition().y, 125 - 100.0f * float(Shown(list)[size_t(i)]));
    EXPECT_TRUE(list->CheckEnd());
}

TEST_F(SelfScrollViewTest, DraggingScalesByScreenHeightAndRecyclesOneCellPerPitch) {
    // Set before the list is made, so that its mvRate reflects this screen: at 640 pixels high,
    // one pixel is worth 2 UI units.
    runtime().input().SetScreenSize(360, 640);
    SelfScrollView* list = MakeList(true);
    EXPECT_FLOAT_EQ(list->mvRate, 2);
    Fill(list, 10);
    Press({0, 125}); // on record 0
    EXPECT_TRUE(list->draging);
    MoveBy({0, 250}, 5);
    EXPECT_FLOAT_EQ(Pos(list), 500);
    // Five steps of 50 pixels at rate 2 move the content 5 * 100 = 500. Record 4's lower edge then
    // just touches the window's top and its cell has not been recycled yet, hence four changes
    // rather than five.
    EXPECT_EQ(list->startIndex, 4);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Shown(list), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(list->al.length, 5);
    Release();
    Advance(0.1);
    EXPECT_FLOAT_EQ(Pos(list), 500);
    EXPECT_EQ(moveEnds, 1);
}

TEST_F(SelfScrollViewTest, DraggingPastAnEndFollowsFreelyAndTheReleaseTweensBack) {
    SelfScrollView* list = MakeList(true);
    Fill(list, 10);
    list->MoveToEnd();
    moveEnds = 0;
    changes = 0;
    Press({0, 75}); // record 7
    MoveBy({0, 300}, 3);
    // 650 + 300: the drag is not held back at the end. No cell changes its record, since record 9
    // is already bound and nothing follows it.
    EXPECT_FLOAT_EQ(Pos(list), 950);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(list->ifEnd);
    Release();
    plat::TweenPosition* tw = list->dragObject->GetComponent<plat::TweenPosition>();
    ASSERT_NE(tw, nullptr);
    // The way back from beyond an end is almost instant, unlike the 0.3 s ease after a release
    // inside the range.
    EXPECT_FLOAT_EQ(tw->duration, 0.01f);
    Advance(0.1);
    EXPECT_FLOAT_EQ(Pos(list), 650);
    EXPECT_EQ(moveEnds, 1);
    EXPECT_EQ(Shown(list), (std::vector<int>{5, 6, 7, 8, 9}));

    // Above the start, released far off: the records bound are the first ones again.
    Press({0, 75});
    // One single step from 650 to -250 crosses several pitches at once, so recycling one cell per
    // frame would not be enough to bring records 0 to 4 back.
    MoveBy({0, -900}, 1);
    EXPECT_FLOAT_EQ(Pos(list), -250);
    Release();
    Advance(0.1);
    EXPECT_FLOAT_EQ(Pos(list), 0);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SelfScrollViewTest, AListThatFitsIgnoresThePointer) {
    SelfScrollView* list = MakeList(true);
    // Three records take 300 of the 350 visible units, so there is nothing to scroll.
    Fill(list, 3);
    Press({0, 125});
    MoveBy({0, 100}, 2);
    Release();
    EXPECT_FALSE(list->draging);
    EXPECT_FLOAT_EQ(Pos(list), 0);
}

TEST_F(SelfScrollViewTest, APressOnlyDragsTheListWhoseCellItHits) {
    SelfScrollView* first = MakeList(true);
    SelfScrollView* second = MakeList(false, {0, -300});
    Fill(first, 10);
    Fill(second, 10);
    ASSERT_NE(first->scrollGroupIndex, second->scrollGroupIndex);
    // The second list's first cell sits at (-125, -300), over the first list's window.
    Press({-125, -300});
    EXPECT_FALSE(first->draging);
    EXPECT_TRUE(second->draging);
    // A diagonal move: the horizontal list takes the -100 in x and ignores y, and the vertical
    // list must not pick up the 100 in y.
    MoveBy({-100, 100}, 2);
    Release();
    EXPECT_FLOAT_EQ(Pos(first), 0);
    EXPECT_FLOAT_EQ(Pos(second), -100);
    // Released inside the range: the horizontal list eases over 0.3 s.
    EXPECT_FLOAT_EQ(second->dragObject->GetComponent<plat::TweenPosition>()->duration, 0.3f);

    // Off both lists nothing drags, unless the ray test is off.
    Press({0, 600});
    EXPECT_FALSE(first->draging);
    Release();
    // With the check off, a press anywhere starts a drag, even one that hits no cell.
    first->SetCheck(false);
    Press({0, 600});
    EXPECT_TRUE(first->draging);
    Release();
}

TEST_F(SelfScrollViewTest, HorizontalEndTestUsesTheListsOwnAxis) {
    SelfScrollView* list = MakeList(false);
    Fill(list, 10);
    EXPECT_FALSE(list->CheckEnd());
    list->MoveToEnd();
    // The same 650 as in the vertical case, with the sign turned. A test for the end that looked
    // at y would find 0 here.
    EXPECT_FLOAT_EQ(Pos(list), -650);
    EXPECT_TRUE(list->CheckEnd());
    list->MoveToIndex(2);
    EXPECT_FLOAT_EQ(Pos(list), -200);
    EXPECT_FALSE(list->CheckEnd());
    // Half a cell, plus two pitches for record 2, less half the window: 75. With the content at
    // -200 the cell appears at -125, the leading place in the window.
    EXPECT_FLOAT_EQ(list->al.Get(0)->localPosition().x, 50 + 200 - 175);
}

TEST_F(SelfScrollViewTest, AFeatureRefreshAtTheEndStaysAtTheEnd) {
    SelfScrollView* list = MakeList(true);
    Fill(list, 10);
    list->MoveToEnd();
    // The feature's refresh with two records more: Remove, AddChild each, then MoveToEnd.
    const bool wasEnd = list->ifEnd;
    list->Remove();
    EXPECT_EQ(list->al.length, 0);
    EXPECT_FLOAT_EQ(Pos(list), 0);
    Fill(list, 12);
    EXPECT_EQ(list->al.length, 5);
    ASSERT_TRUE(wasEnd);
    list->MoveToEnd();
    // Twelve records are 1200 long, and 1200 - 350 = 850. The end has moved by the two new
    // records, so the old 650 would no longer show the last one.
    EXPECT_FLOAT_EQ(Pos(list), 850);
    EXPECT_EQ(Shown(list), (std::vector<int>{7, 8, 9, 10, 11}));

    // Not at the end: the old first record and position are restored.
    list->MoveToIndex(3);
    list->DragObjectMove({0, 340, 0});
    const int oldStart = list->startIndex;
    const Vec3 oldPos = list->dragObject->localPosition();
    list->Remove();
    Fill(list, 14);
    // The jump binds the records from 3 on and lands on a whole pitch, 300; the move then restores
    // the remaining 40. In the opposite order the jump would overwrite 340 with 300.
    list->MoveToIndex(oldStart);
    list->DragObjectMove(oldPos);
    EXPECT_FLOAT_EQ(Pos(list), 340);
    EXPECT_EQ(Shown(list).front(), 3);
}

TEST_F(SelfScrollViewTest, RemoveTearsEveryCellDownAndKeepsThePitchAndGroup) {
    SelfScrollView* list = MakeList(true);
    Fill(list, 10);
    // These references turn false once their object is destroyed, so they can be tested after the
    // cells are gone, where raw pointers could not.
    std::vector<plat::Ref<GameObject>> cells;
    for (int i = 0; i < list->al.length; ++i) cells.emplace_back(list->al.Get(i));
    const int group = list->scrollGroupIndex;
    // Reset right before the call, because cells torn down by earlier tests have counted too. Five
    // cells with two calls each make the 10 below.
    RecordCell::removed = 0;
    list->Remove();
    Frame();
    // Once by the list, once by the destruction.
    EXPECT_EQ(RecordCell::removed, 10);
    for (auto& c : cells) EXPECT_FALSE(c);
    EXPECT_EQ(list->dragObject->childCount(), 0u);
    EXPECT_EQ(list->scrollGroupIndex, group);
    EXPECT_FLOAT_EQ(list->spaceSize, 100);
    EXPECT_EQ(list->instant, nullptr);
    EXPECT_TRUE(list->vos.empty());
}

TEST_F(SelfScrollViewTest, EntryTweensStartOneAfterAnother) {
    SelfScrollView* list = MakeList(true);
    // Has to be set before Fill, since the cells get their tweens as they are added.
    list->startTweenType = StartTweenType::TweenPostion;
    Fill(list, 3);
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = list->al.Get(i);
        auto* tw = cell->GetComponent<plat::TweenPosition>();
        ASSERT_NE(tw, nullptr);
        // The delay of 0.4 s per cell is longer than the 0.35 s run, so one cell has arrived
        // before the next sets off. Each starts 450 below its place.
        EXPECT_FLOAT_EQ(tw->delay, 0.4f * float(i));
        EXPECT_FLOAT_EQ(tw->duration, 0.35f);
        EXPECT_FLOAT_EQ(tw->from.y, tw->to.y - 450);
        EXPECT_NE(cell->GetComponent<TweenFinished>(), nullptr);
    }
    // The third cell arrives after 0.8 + 0.35 = 1.15 s. Its place is 125 - 200 = -75.
    Advance(2);
    EXPECT_FLOAT_EQ(list->al.Get(2)->localPosition().y, -75);
}

TEST_F(SelfScrollViewTest, HorizontalEntryTweensMarkTheirCellsFinished) {
    SelfScrollView* list = MakeList(false);
    list->startTweenType = StartTweenType::TweenPostion;
    Fill(list, 2);
    // The second cell is done after 0.4 + 0.35 = 0.75 s, so both must be marked by now.
    Advance(1);
    EXPECT_TRUE(list->al.Get(0)->GetComponent<TweenFinished>()->hadFinished);
    EXPECT_TRUE(list->al.Get(1)->GetComponent<TweenFinished>()->hadFinished);
}

TEST_F(SelfScrollViewTest, AFirstCellWithoutAColliderGivesNoPitchAndNoCells) {
    testsupport::LogCapture log;
    SelfScrollView* list = MakeList(true);
    auto bare = GameObject::NewInert("Bare");
    // The template has its cell component, so the missing collider is the only reason for the
    // refusal.
    bare->AddComponent<RecordCell>();
    EXPECT_EQ(list->AddChild(bare.get(), 0, {}), nullptr);
    EXPECT_EQ(list->al.length, 0);
    EXPECT_TRUE(log.Contains("no box collider"));
    list->MoveToEnd(); // no pitch: nothing to do
    EXPECT_FLOAT_EQ(Pos(list), 0);
}

TEST_F(SelfScrollViewTest, AHorizontalListFollowsTheUiWidthFromItsStartingRegion) {
    struct Restore {
        // The width is static and outlives the test. Restoring it in a destructor also covers an
        // early exit, so later tests don't start with lists scaled for 900.
        ~Restore() { AdaptiveUI::width = 720; }
    } restore;
    SelfScrollView* same = MakeList(false, {}, 600);
    EXPECT_FLOAT_EQ(same->seeSize, 600); // 720: nothing changes
    AdaptiveUI::width = 900;
    // The start scales the region; a second call must not compound.
    GameObject* go = runtime().Create("Fresh");
    auto* panel = go->AddComponent<plat::UIPanel>();
    panel->SetBaseClipRegion({5, 6, 600, 400});
    auto* fresh = go->AddComponent<SelfScrollView>();
    fresh->seeSize = 800;
    Frame(0);
    fresh->AdaptiveResetUI();
    // The region grows by 900/720 = 1.25, from 600 to 750. The second call must start again from
    // 600; working from 750 it would give 937.5. seeSize takes the region's new length instead of
    // scaling its own 800, which would give 1000.
    EXPECT_FLOAT_EQ(panel->baseClipRegion().z, 750);
    EXPECT_FLOAT_EQ(panel->baseClipRegion().w, 400);
    EXPECT_FLOAT_EQ(panel->baseClipRegion().x, 5);
    EXPECT_FLOAT_EQ(fresh->seeSize, 750);

    // No panel: the visible length stays.
    GameObject* bare = runtime().Create("NoPanel");
    auto* noPanel = bare->AddComponent<SelfScrollView>();
    noPanel->seeSize = 800;
    Frame(0);
    EXPECT_FLOAT_EQ(noPanel->seeSize, 800);
}

} // namespace
