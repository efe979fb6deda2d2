/*
 * Checks a scrolling list that keeps row objects only for the records near its window and reuses
 * them as it moves. The fixture builds a clipped panel, a scroll view and an anchor, then adds the
 * list on top. Records come first; rows appear when Init, a jump or a move asks for them. The rows
 * log each binding, which shows what record went to what object and in what order. Jumps, drags,
 * springs and paging are driven with game frames in between and judged by the clip offset and the
 * live rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/TweenScrollView.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using plat::Vec2;
using plat::Vec3;
using testsupport::WriteFile;

namespace {

// What each binding saw: the new index, the data, and the record the object showed before.
struct Binding {
    int index;
    int data;
    int previousData; // data of the record shown before; -1 for a new object
};

// The log is static because the list creates the rows itself from templates, so a test has no
// chance to hand each row a pointer.
class RecordingRow : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(RecordingRow)
    static inline std::vector<Binding>* log = nullptr;
    // Reads vo before anything replaces it, so it still names the record shown earlier. index, on
    // the other hand, already has its new value here.
    void Create(const std::any& data) override {
        int prev = -1;
        if (vo) prev = std::any_cast<int>(vo->data);
        if (log) log->push_back({index, std::any_cast<int>(data), prev});
    }
};

// The sprite's size is the row's size: the list reads it for its layout, and a row's widget keeps
// it, which lets a test tell rows of one template from another.
std::string RowTemplate(const std::string& name, int w, int h) {
    return R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UISprite", "width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) + R"( },
        { "type": "RecordingRow", "widget": ".:UISprite" } ] } })";
}

// A list panel of W x H with rows "Rows/A" (100 x 100), "Rows/B" (100 x 50) and "Rows/Wide"
// (100 wide), vertical or horizontal.
class EndlessScrollViewTest : public ::testing::Test {
protected:
    // Components must be registered before a template that names them is loaded. The files are
    // written here, before any AddChild asks for their paths.
    EndlessScrollViewTest() {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        plat::ComponentRegistry::Global().Register<RecordingRow>();
        RecordingRow::log = &bindings;
        WriteFile(game.shippedDir() / "Rows/A.json", RowTemplate("A", 100, 100));
        WriteFile(game.shippedDir() / "Rows/B.json", RowTemplate("B", 100, 50));
        // Has a sprite but no row component, so AddChild must refuse it.
        WriteFile(game.shippedDir() / "Rows/NoRow.json",
                  R"({ "format": 1, "root": { "name": "NoRow", "components": [ { "type": "UISprite" } ] } })");
    }
    // bindings is destroyed before game, as members go in reverse order of declaration. Clearing
    // the pointer first keeps rows that are still in the game from logging into a dead vector.
    ~EndlessScrollViewTest() override { RecordingRow::log = nullptr; }

    // The list component goes on last because it reads the clip region, the scroll direction and
    // the anchor child when it is created. A second call builds another list and points panel,
    // scroll, anchor and list at it; the earlier objects stay in the runtime.
    EndlessScrollView* MakeList(bool vertical, float w, float h, Vec3 clipCentre = {}) {
        plat::GameObject* go = game.runtime().Create("List");
        go->SetLocalPosition({10, 20, 0});
        panel = go->AddComponent<plat::UIPanel>();
        panel->SetClipping(plat::Clipping::Clip);
        panel->SetBaseClipRegion({clipCentre.x, clipCentre.y, w, h});
        scroll = go->AddComponent<plat::UIScrollView>();
        scroll->movement = vertical ? plat::ScrollMovement::Vertical : plat::ScrollMovement::Horizontal;
        // Without momentum the content stops where the drag left it, so the tests can name exact
        // offsets.
        scroll->momentumAmount = 0;
        anchor = game.runtime().Create("Anchor", go);
        list = go->AddComponent<EndlessScrollView>();
        return list;
    }

    // With firstData 0 on an empty list, each record's data equals its index.
    void Fill(int n, const std::string& path = "Rows/A", int firstData = 0) {
        for (int i = 0; i < n; ++i) list->AddChild(path, firstData + i);
    }

    // Live record indices, sorted.
    std::vector<int> Live() const {
        // bars holds rows in the order they were made, for example 9 to 12 and then 8, so the
        // indices need sorting before they can be compared with Range.
        std::vector<int> out;
        for (const auto& b : list->bars) out.push_back(b->index);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Both ends are included: Range(2, 5) is 2, 3, 4, 5.
    static std::vector<int> Range(int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    }
    // Moving towards the end makes y more negative in a vertical list and x more positive in a
    // horizontal one.
    Vec2 Clip() const { return panel->clipOffset(); }

    // A drag of the content by `delta` in `steps` clip moves, then release and frames to rest.
    void DragBy(Vec2 delta, int steps = 5, int restFrames = 3) {
        // The clip moves against the content: a delta of (0, 250) in 5 steps moves the content up
        // 50 a frame and ends at clip offset (0, -250). Each step gets its own frame, since one
        // clip move adds at most one row at each end. The frames after the release let the list
        // settle.
        scroll->Press(true);
        scroll->Drag({0, 0}); // the drag starts here, before the content moves
        game.Frame();
        for (int i = 0; i < steps; ++i) {
            scroll->Drag(delta / float(steps));
            game.Frame();
        }
        scroll->Press(false);
        for (int i = 0; i < restFrames; ++i) game.Frame();
    }

    testsupport::StartupGame game;
    std::vector<Binding> bindings;
    plat::UIPanel* panel = nullptr;
    plat::UIScrollView* scroll = nullptr;
    plat::GameObject* anchor = nullptr;
    EndlessScrollView* list = nullptr;
};

// The clip region's centre is moved into the object's position, (10, 20) + (5, -7) = (15, 13),
// which leaves the region centred on zero. The start edge is then half the window from the middle:
// 300 / 2 = 150 up, or 200 / 2 = 100 to the left.
TEST_F(EndlessScrollViewTest, CreationCentresTheClipAndPlacesTheAnchorAtTheStartEdge) {
    MakeList(true, 200, 300, {5, -7, 0});
    EXPECT_EQ(panel->gameObject()->localPosition(), Vec3(15, 13, 0));
    EXPECT_EQ(panel->baseClipRegion(), plat::Vec4(0, 0, 200, 300));
    EXPECT_EQ(list->originPos, Vec3(15, 13, 0));
    EXPECT_TRUE(list->vertical);
    EXPECT_EQ(anchor->localPosition(), Vec3(0, 150, 0));
    ASSERT_TRUE(list->springPanel);
    EXPECT_FALSE(list->springPanel->enabled());

    MakeList(false, 200, 300);
    EXPECT_FALSE(list->vertical);
    EXPECT_EQ(anchor->localPosition(), Vec3(-100, 0, 0));
}

TEST_F(EndlessScrollViewTest, InitCreatesTheFirstWindowAndBindsInContractOrder) {
    MakeList(true, 200, 300);
    list->AddChild("Rows/A", 100);
    list->AddChild("Rows/B", 101);
    Fill(8, "Rows/A", 102);
    EXPECT_EQ(list->totalHeight, 100 + 50 + 800);
    EXPECT_TRUE(list->bars.empty()); // AddChild makes no rows

    list->Init();
    // Starts 0, 100, 150, 250 are within 300; the row starting at 350 is not.
    EXPECT_EQ(Live(), Range(0, 3));
    // A row sits at its middle: row 1 starts at 100 and is 50 high, so -(100 + 25) = -125; row 3
    // starts at 250 and is 100 high, so -(250 + 50) = -300.
    EXPECT_EQ(list->GetBar(1)->gameObject()->localPosition(), Vec3(0, -125, 0));
    EXPECT_EQ(list->GetBar(3)->gameObject()->localPosition(), Vec3(0, -300, 0));
    EXPECT_EQ(list->GetBar(1)->gameObject()->name(), "1: B");
    EXPECT_EQ(list->GetBar(1)->gameObject()->parent(), anchor);
    EXPECT_EQ(list->GetBar(4), nullptr);
    // An ASSERT, because the checks below index into the vector.
    ASSERT_EQ(bindings.size(), 4u);
    EXPECT_EQ(bindings[2].index, 2);
    EXPECT_EQ(bindings[2].data, 102); // the third record's data
    EXPECT_EQ(bindings[2].previousData, -1);
    ASSERT_TRUE(list->GetBar(2)->vo);
    EXPECT_EQ(std::any_cast<int>(list->GetBar(2)->vo->data), 102);

    list->Init(); // a live row is not made twice
    EXPECT_EQ(list->bars.size(), 4u);
}

// With no records the jumps return without a callback, while CheckEnd counts the empty list as
// being at its end and calls the callback itself. The index queries answer -1 for the top and 0
// for the bottom.
TEST_F(EndlessScrollViewTest, AnEmptyListDoesNothingAndReportsItsEnd) {
    for (bool vertical : {true, false}) {
        MakeList(vertical, 200, 300);
        int ends = 0;
        list->moveEndCallBack = CallFunction::Keyed(this, 1, [&] { ++ends; });
        list->Init();
        list->MoveToIndex(0);
        list->MoveToEnd();
        EXPECT_TRUE(list->bars.empty());
        EXPECT_EQ(ends, 0);
        list->MoveToOffset({50, -50});
        EXPECT_EQ(Clip(), Vec2(0, 0));
        EXPECT_TRUE(list->CheckEnd());
        EXPECT_EQ(ends, 1);
        // Moves the clip directly, which runs the list's move handling with no record to make a
        // row from.
        panel->SetClipOffset({10, -10});
        EXPECT_TRUE(list->bars.empty());
        EXPECT_EQ(list->TopIndex(), -1);
        EXPECT_EQ(list->BottomIndex(), 0);
    }
}

// The furthest offset is the content's length less the window's, and never below zero: 10 rows of
// 100 in 300 give 700, while 2 rows give 0. Only the scrolling axis counts, so the 7 in the offset
// (7, 80) is dropped.
TEST_F(EndlessScrollViewTest, JumpsClampToTheContent) {
    struct Case {
        const char* what;
        bool vertical;
        int rows;
        Vec2 barOffsetTop;
        int jumpIndex; // -1: MoveToEnd, -2: MoveToOffset(offset)
        Vec2 offset;
        Vec2 expectClip;
        std::vector<int> expectLive;
    };
    // Rows that only touch the window are live too. Index 3 shows 300 to 600, so row 2, ending at
    // 300, and row 6, starting at 600, are both there. With a margin of 40 the window is 340 to
    // 640 and row 2 no longer touches it.
    const std::vector<Case> cases = {
        {"index 3", true, 10, {}, 3, {}, {0, -300}, Range(2, 6)},
        {"end: last row's far edge on the window's far edge", true, 10, {}, -1, {}, {0, -700}, Range(6, 9)},
        {"margin shifts the jump", true, 10, {0, 40}, 3, {}, {0, -340}, Range(3, 6)},
        {"margin still clamped", true, 10, {0, 40}, 9, {}, {0, -700}, Range(6, 9)},
        {"offset past the start", true, 10, {}, -2, {7, 80}, {0, 0}, Range(0, 3)},
        {"short content", true, 2, {}, 1, {}, {0, 0}, Range(0, 1)},
        {"short content, far offset", true, 2, {}, -2, {0, -500}, {0, 0}, Range(0, 1)},
        {"horizontal index", false, 5, {}, 2, {}, {200, 0}, Range(1, 4)},
        {"horizontal end", false, 5, {}, -1, {}, {300, 0}, Range(2, 4)},
        {"horizontal margin", false, 5, {30, 0}, 1, {}, {130, 0}, Range(1, 3)},
    };
    // A fresh list for each case, so no offset or parked row carries over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeList(c.vertical, 200, 300);
        list->barOffsetTop = c.barOffsetTop;
        Fill(c.rows);
        if (c.jumpIndex == -1) list->MoveToEnd();
        else if (c.jumpIndex == -2) list->MoveToOffset(c.offset);
        else list->MoveToIndex(c.jumpIndex);
        EXPECT_EQ(Clip(), c.expectClip);
        EXPECT_EQ(list->startOffSet, c.expectClip);
        // The object moves opposite to the clip offset, so the window stays in place on screen
        // while the content passes under it.
        EXPECT_EQ(panel->gameObject()->localPosition(), list->originPos - Vec3(c.expectClip));
        EXPECT_EQ(Live(), c.expectLive);
    }
}

TEST_F(EndlessScrollViewTest, JumpsOutsideTheRecordsAreIgnoredAndTheEndCallbackOnlyFiresAtTheEnd) {
    MakeList(true, 200, 300);
    Fill(10);
    int ends = 0;
    list->moveEndCallBack = CallFunction::Keyed(this, 1, [&] { ++ends; });
    list->MoveToIndex(4);
    // -1 and 10 lie just outside the valid indices 0 to 9; the offset must still be that of index
    // 4.
    list->MoveToIndex(-1);
    list->MoveToIndex(10);
    EXPECT_EQ(Clip(), Vec2(0, -400));
    EXPECT_FALSE(list->CheckEnd());
    EXPECT_EQ(ends, 0);
    list->MoveToEnd();
    EXPECT_TRUE(list->CheckEnd());
    EXPECT_EQ(ends, 1);
}

TEST_F(EndlessScrollViewTest, ParkedRowsAreReusedPreferringAnObjectThatShowedALikeNamedIndex) {
    MakeList(true, 200, 300);
    Fill(13);
    // Offset 900 gives a window of 900 to 1200, touched by rows 8 to 12, so five objects exist.
    // The second jump needs rows 0 to 4, also five, none of them live at that point.
    list->MoveToIndex(9); // rows 9..12 made first, then 8 as the neighbour
    const size_t objects = anchor->childCount();
    std::map<int, plat::GameObject*> before;
    for (const auto& b : list->bars) before[b->index] = b->gameObject();

    // Drops the first jump's entries, so that bindings[0] is the first row bound by the second
    // jump.
    bindings.clear();
    list->MoveToIndex(1); // rows 1..4, then 0
    EXPECT_EQ(Live(), Range(0, 4));
    EXPECT_EQ(anchor->childCount(), objects); // no new objects: all came from the pool
    // The pool's first object showed 9, but row 1 takes the one that showed 10 ("10" starts with "1").
    EXPECT_EQ(list->GetBar(1)->gameObject(), before[10]);
    ASSERT_FALSE(bindings.empty());
    EXPECT_EQ(bindings[0].index, 1);
    EXPECT_EQ(bindings[0].previousData, 10); // vo still holds the old record inside Create
    EXPECT_EQ(list->GetBar(1)->gameObject()->name(), "1: A");
    // Parked objects are inactive, so a reused one has to be switched on again.
    for (const auto& b : list->bars) EXPECT_TRUE(b->gameObject()->activeSelf());
}

// Parked objects are kept by template path. Going to the end, back and to the end again makes the
// list park and take rows of both kinds, with odd records using B and even ones A.
TEST_F(EndlessScrollViewTest, RecordsOfDifferentTemplatesNeverSharePooledObjects) {
    MakeList(true, 200, 300);
    for (int i = 0; i < 12; ++i) list->AddChild(i % 2 ? "Rows/B" : "Rows/A", i);
    list->Init();
    list->MoveToEnd();
    list->MoveToIndex(0);
    list->MoveToEnd();
    for (const auto& b : list->bars) {
        const bool isB = b->index % 2 == 1;
        // The height comes from the template and the name from the binding, so a B object bound to
        // an A record would show up here even though it had been renamed.
        EXPECT_EQ(b->widget->height(), isB ? 50 : 100) << b->index;
        EXPECT_EQ(b->gameObject()->name(), std::to_string(b->index) + (isB ? ": B" : ": A"));
    }
    // A parked object keeps the name of the last record it showed. Comparing the two conditions
    // with == checks both ways: no A object under B and no B object under A.
    for (const auto& [path, objs] : list->initObjs)
        for (const auto& o : objs) EXPECT_EQ(o->name().ends_with(": B"), path == "Rows/B") << o->name();
}

TEST_F(EndlessScrollViewTest, RefreshKeepingThePositionShowsTheSameRowsInTheSamePlaces) {
    MakeList(true, 200, 300);
    Fill(10);
    list->MoveToOffset({0, -430});
    std::map<int, Vec3> before;
    for (const auto& b : list->bars) before[b->index] = b->gameObject()->localPosition();
    // Has to be read before Remove, which puts the clip offset back to zero.
    const Vec2 old = Clip();

    list->Remove();
    EXPECT_EQ(Clip(), Vec2(0, 0));
    EXPECT_EQ(list->totalHeight, 0);
    EXPECT_TRUE(list->bars.empty());
    EXPECT_EQ(panel->gameObject()->localPosition(), list->originPos);
    Fill(10);
    list->MoveToOffset(old);

    std::map<int, Vec3> after;
    for (const auto& b : list->bars) after[b->index] = b->gameObject()->localPosition();
    EXPECT_EQ(Clip(), old);
    // Comparing the maps checks the indices and the positions together; with a window of 430 to
    // 730 they hold rows 4 to 7.
    EXPECT_EQ(after, before);
}

// A move never parks a row: 0 and 1 stay live although the window has left them. Row 5 has to wait
// for the next move, however small. The scroll view's restriction is switched off while neither
// end is in view.
TEST_F(EndlessScrollViewTest, AClipMoveAddsAtMostOneRowAtEachEndAndRestrictsOnlyAtTheEnds) {
    MakeList(true, 200, 300);
    Fill(10);
    list->Init(); // rows 0..3
    scroll->restrictWithinPanel = true;
    scroll->MoveRelative({0, 250}); // one clip move to -250: the window needs rows 2..5
    EXPECT_EQ(Live(), Range(0, 4));
    EXPECT_FALSE(scroll->restrictWithinPanel);
    scroll->MoveRelative({0, 0.5f});
    EXPECT_EQ(Live(), Range(0, 5));

    // 250 + 0.5 + 449.5 = 700, the furthest offset for 1000 of content in a window of 300.
    scroll->MoveRelative({0, 449.5f}); // the end comes into view
    EXPECT_TRUE(scroll->restrictWithinPanel);

    // Rows near the end are still missing here, since each move added at most one at that end. An
    // unchanged count therefore shows that the flag stops the adding, not that the records ran
    // out.
    list->ifCallDragFunction = false;
    const size_t live = list->bars.size();
    scroll->MoveRelative({0, 200});
    EXPECT_EQ(list->bars.size(), live);
}

// The drag adds row 4 when the window's far edge reaches 400 and row 5 at 500. Nothing is parked
// until the release; then rows 0 and 1, ending at 100 and 200, go because the window starts at
// 250.
TEST_F(EndlessScrollViewTest, AfterADragTheListSettlesParkingRowsOutsideTheWindow) {
    MakeList(true, 200, 300);
    Fill(10);
    int ends = 0;
    list->moveEndCallBack = CallFunction::Keyed(this, 1, [&] { ++ends; });
    list->Init();
    DragBy({0, 250}); // clip offset -250, window -250..-550
    EXPECT_EQ(Clip(), Vec2(0, -250));
    EXPECT_EQ(Live(), Range(2, 5));
    EXPECT_EQ(ends, 1); // after every settle, also away from the end
    EXPECT_FALSE(list->CheckEnd());
    EXPECT_FALSE(list->clicked);
    EXPECT_EQ(list->initObjs["Rows/A"].size(), 2u);
    for (const auto& o : list->initObjs["Rows/A"]) EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_EQ(list->BottomIndex(), 5);

    for (int i = 0; i < 5; ++i) game.Frame(); // resting adds no further settles
    EXPECT_EQ(ends, 1);
}

TEST_F(EndlessScrollViewTest, AHorizontalListAddsRowsAheadAndParksThoseBehindPastTheMargin) {
    MakeList(false, 200, 300);
    Fill(10);
    // Lets a row behind the window stay live up to 30 past its edge. TopIndex does not count such
    // a row.
    list->barOffsetBottom = {30, 0};
    list->Init(); // rows 0..2
    DragBy({-320, 0}); // window 320..520
    EXPECT_EQ(Clip(), Vec2(320, 0));
    // Rows 0 and 1 are parked; row 2 (200..300) lies 20 before the window, within the margin of
    // 30, so it stays though out of view; rows 4 and 5 were added ahead during the drag.
    EXPECT_EQ(Live(), Range(2, 5));
    EXPECT_EQ(list->TopIndex(), 3);
    EXPECT_EQ(list->BottomIndex(), 5);
    DragBy({-30, 0}); // now 50 before the window: parked
    EXPECT_EQ(Live(), Range(3, 5));
}

TEST_F(EndlessScrollViewTest, SettlingAlwaysKeepsOneLiveRow) {
    MakeList(true, 200, 300);
    Fill(10);
    list->Init();
    // No rows are added during the drag, so only rows 0 to 3 exist and all of them end before the
    // window at 800.
    list->ifCallDragFunction = false;
    // 800 is past the furthest offset of 700; with the restriction on, the release could pull the
    // content back.
    scroll->restrictWithinPanel = false;
    DragBy({0, 800}); // every live row is now above the window
    ASSERT_EQ(list->bars.size(), 1u);
    EXPECT_EQ(list->bars[0]->index, 0); // parked from the last made backwards
}

// The tween is made by the first accepted call, so it is still null after the two indices outside
// 0 to 9. At the end the finish callback gets the top index, here 5, as the window then starts
// exactly at row 5.
TEST_F(EndlessScrollViewTest, SpringToIndexAnimatesToTheRowStartAndReportsTheTopIndex) {
    MakeList(true, 200, 300);
    Fill(10);
    list->Init();
    std::vector<int> started, finished;
    list->SetSpringOnStarted(CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
        started.push_back(std::any_cast<int>(p));
    }));
    list->SetSpringOnFinished(CallBackFunctionWithObject::Keyed(this, 2, [&](const EventParam& p) {
        finished.push_back(std::any_cast<int>(p));
    }));
    list->SpringToIndex(10, 0.5f);
    list->SpringToIndex(-1, 0.5f);
    EXPECT_FALSE(list->tween);

    list->SpringToIndex(5, 0.5f);
    ASSERT_TRUE(list->tween);
    EXPECT_EQ(list->tween->pn.Get(), panel);
    game.Advance(0.25);
    EXPECT_TRUE(list->tween->start);
    // Halfway through the time the clip must be well on its way, but no exact value is asked, as
    // that depends on the easing.
    EXPECT_LT(Clip().y, -100);
    game.Advance(0.5);
    EXPECT_FALSE(list->tween->start);
    EXPECT_EQ(Clip(), Vec2(0, -500));
    EXPECT_EQ(panel->gameObject()->localPosition(), list->originPos + Vec3(0, 500, 0));
    EXPECT_TRUE(started.empty()); // only SpringOffset reports a start
    EXPECT_EQ(finished, std::vector<int>{5});
    // The finished spring hands over to the settle pass: rows touching the window stay.
    EXPECT_EQ(Live(), Range(4, 8));
}

TEST_F(EndlessScrollViewTest, SpringOffsetStaysWithinTheContentAndIgnoresMovesPastAnEndInView) {
    MakeList(false, 200, 300);
    Fill(5); // 500 long, window 200: offsets 0..300
    std::vector<int> started;
    list->SetSpringOnStarted(CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
        started.push_back(std::any_cast<int>(p));
    }));
    list->Init();

    list->SpringOffset({-100, 0}, 0.3f); // the start is in view
    EXPECT_FALSE(list->tween);
    list->SpringOffset({100, 0}, 0.3f);
    game.Advance(0.5);
    EXPECT_EQ(Clip(), Vec2(100, 0));
    // 100 + 1000 is cut to 300, the content's 500 less the window's 200.
    list->SpringOffset({1000, 0}, 0.3f); // overshoots: stops exactly at the end
    game.Advance(0.5);
    EXPECT_EQ(Clip(), Vec2(300, 0));
    EXPECT_TRUE(list->CheckEnd());
    list->SpringOffset({100, 0}, 0.3f); // the end is in view
    // The tween exists by now from the earlier springs, so an ignored call shows in its start flag
    // and not in a null pointer.
    EXPECT_FALSE(list->tween->start);
    // Each accepted call reports the top index from before its move: 0 at offset 0 and 1 at offset
    // 100. The two ignored calls report nothing.
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->BottomIndex(), 4);
}

// A row that only touches the window is live but counts for neither index: at offset 100, row 0
// ends at 100 and row 3 starts at 300. At 150 the window reaches 350, so row 3 now starts inside
// it.
TEST_F(EndlessScrollViewTest, BottomIndexOfAHorizontalListIsTheLastRowStartingInsideTheWindow) {
    MakeList(false, 200, 300);
    Fill(6);
    list->MoveToOffset({100, 0}); // window 100..300; row 3 starts at 300
    EXPECT_EQ(Live(), Range(0, 3));
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_EQ(list->BottomIndex(), 2);
    list->MoveToOffset({150, 0});
    EXPECT_EQ(list->BottomIndex(), 3);
}

// A horizontal list of 10 rows of 100 in a window of 200 that pages by 200.
class EndlessPagingTest : public EndlessScrollViewTest {
protected:
    // Ten rows make 1000 of content, so offsets run from 0 to 800. sensitive is the shortest drag
    // that turns a page.
    void SetUp() override {
        MakeList(false, 200, 300);
        list->pageCurl = true;
        list->pageDis = 200;
        list->sensitive = 20;
        Fill(10);
        list->Init();
    }
};

// The number of pages is the whole quotient of drag and pageDis plus one: 60 / 200 + 1 = 1, and
// 200 / 200 + 1 = 2. It counts from the offset where the drag began, not where it was released.
// From 700 one page would give 900, which is cut to 800.
TEST_F(EndlessPagingTest, AReleasedDragTurnsWholePagesFromWhereTheDragStarted) {
    struct Case {
        const char* what;
        float start;
        float drag; // content movement; negative moves towards the end
        float expect;
    };
    const std::vector<Case> cases = {
        {"a short drag forward turns one page", 0, -60, 200},
        {"a drag of exactly one page turns two", 0, -200, 400},
        {"a drag shorter than sensitive springs back", 200, -10, 200},
        {"a drag backward turns one page back", 400, 60, 200},
        {"kept within the content", 700, -50, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->MoveToOffset({c.start, 0});
        // One frame after the release is enough to start the spring; the half second that follows
        // outlasts it.
        DragBy({c.drag, 0}, 5, 1);
        game.Advance(0.5);
        EXPECT_EQ(Clip(), Vec2(c.expect, 0));
    }
}

TEST_F(EndlessPagingTest, APageTurnTakesLongerThanASpringBack) {
    DragBy({-60, 0}, 5, 1);
    ASSERT_TRUE(list->tween);
    EXPECT_TRUE(list->tween->start);
    EXPECT_FLOAT_EQ(list->tween->duration, 0.3f);
    // Lets the page turn finish. A drag that caught it on the way would count as an interrupted
    // spring and snap to a row instead.
    game.Advance(0.5);
    DragBy({-10, 0}, 5, 1); // shorter than sensitive
    EXPECT_TRUE(list->tween->start);
    EXPECT_FLOAT_EQ(list->tween->duration, 0.2f);
}

// Both fields are themselves raised to 1, which keeps the page count from dividing by zero.
TEST_F(EndlessPagingTest, ZeroThresholdAndPageDistanceBehaveAsOne) {
    list->sensitive = 0;
    list->pageDis = 0;
    DragBy({-3, 0}, 1, 1);
    game.Advance(0.5);
    EXPECT_EQ(list->sensitive, 1);
    EXPECT_EQ(list->pageDis, 1);
    EXPECT_EQ(Clip(), Vec2(4, 0)); // k = 3 / 1 + 1 pages of 1 from the start
}

TEST_F(EndlessPagingTest, GrabbingTheListStopsTheSpringAndTheReleaseSnapsToTheNearestRow) {
    list->SpringOffset({200, 0}, 0.3f);
    game.Advance(0.1);
    const float mid = Clip().x;
    // The two bounds make sure the grab really happens in mid-flight; at 0 or 200 there would be
    // no spring to stop.
    ASSERT_GT(mid, 30);
    ASSERT_LT(mid, 120);
    scroll->Press(true);
    scroll->Drag({-5, 0});
    game.Frame();
    EXPECT_FALSE(list->tween->start);
    scroll->Drag({-5, 0});
    game.Frame();
    EXPECT_TRUE(list->springInterrupted);
    const float held = Clip().x;
    scroll->Press(false);
    game.Frame();
    EXPECT_FALSE(list->springInterrupted);
    game.Advance(0.5);
    // Rows start every 100: the nearest start wins, not a page turn.
    EXPECT_EQ(Clip(), Vec2(held < 50 ? 0 : held < 150 ? 100 : 200, 0));
}

TEST_F(EndlessScrollViewTest, TheDefaultRowClickRaisesTheScrollBarEventWithTheRowObject) {
    ASSERT_NE(EventCenter::instance, nullptr);
    MakeList(true, 200, 300);
    Fill(3);
    list->Init();
    game.Frame(); // rows start and hook their clicks
    std::vector<plat::ObjRef> got;
    // Kept in a variable because RemoveListener needs the same callback that was added.
    CallBackFunctionWithObject cb = CallBackFunctionWithObject::Keyed(this, 9, [&](const EventParam& p) {
        // The pointer form of any_cast gives null for another type, so such an event is skipped
        // instead of throwing.
        if (auto* r = std::any_cast<plat::ObjRef>(&p)) got.push_back(*r);
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, cb);
    plat::GameObject* row = list->GetBar(1)->gameObject();
    row->GetComponent<plat::UIEventListener>()->OnUIClick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Get(), row);

    // A script patch of the row class's click replaces the default.
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The hook goes by the row's own class, RecordingRow, although the default click comes from
    // its base.
    ASSERT_TRUE(env.Run("rowTaps = 0; PatchHook('RecordingRow.BtnClick', function(self, go) rowTaps = rowTaps + 1 end)",
                        "patch"));
    row->GetComponent<plat::UIEventListener>()->OnUIClick();
    // The hooks are shared by the whole process, so a patch left in place would change row clicks
    // in later tests.
    hooks.Clear("RecordingRow.BtnClick");
    EventCenter::instance->RemoveListener(GameEventTypeDefine::SCROLL_BAR_CLICK, cb);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(env.GetField(env.Globals(), "rowTaps"), plat::ScriptValue(1.0));
}

// A refused template gives null, adds no record and leaves the total height alone, so a bad path
// cannot leave a gap in the list. An accepted record knows its height before any row exists.
TEST_F(EndlessScrollViewTest, BadRowTemplatesAreRefusedWithALoggedError) {
    testsupport::LogCapture log;
    MakeList(true, 200, 300);
    EXPECT_EQ(list->AddChild("Rows/Missing", 0), nullptr);
    EXPECT_EQ(list->AddChild("Rows/NoRow", 0), nullptr);
    EXPECT_TRUE(list->datas.empty());
    EXPECT_EQ(list->totalHeight, 0);
    EXPECT_TRUE(log.Contains("Rows/Missing"));
    EXPECT_TRUE(log.Contains("Rows/NoRow"));
    auto vo = list->AddChild("Rows/A", 7);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->path, "Rows/A");
    EXPECT_EQ(vo->Height(), 100);
}

TEST_F(EndlessScrollViewTest, ARecordOutlivesARefreshForTheRowThatShowedIt) {
    MakeList(true, 200, 300);
    Fill(3);
    list->Init();
    list->Remove();
    Fill(3);
    bindings.clear();
    list->Init();
    // The rows' earlier records were dropped by Remove, yet Create can still read them.
    ASSERT_EQ(bindings.size(), 3u);
    // -1 would mean that the object was new or had lost its record; 0 or more shows that a parked
    // row came back with the old one still readable.
    for (const Binding& b : bindings) EXPECT_GE(b.previousData, 0);
}

} // namespace
