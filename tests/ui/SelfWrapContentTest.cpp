/*
 * Checks a scrolling list that keeps live cells just for the records near its clip window. The
 * fixture writes one cell template per size and builds the list with MakeList; each test then
 * calls Init before it scrolls. ScrollBy moves the panel and its clip together, the list answers
 * by making or dropping cells, and Live and ExpectCovered read the result back from the
 * container's children. Each record's value is its own number, so a cell tells which record it
 * stands for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/Widget.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/lists/SelfWrapContent.h"
#include "ui/panels/PanelLoader.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;
using testsupport::WriteFile;

namespace {

// One cycle adds up to 310, just over the window of 300, so the window at rest needs records 0 to
// 4, which start at 0, 40, 100, 200 and 230. The smallest size, 30, is longer than any step passed
// to Sweep, which is why at most one cell may cross an edge per move.
const int kExtents[] = {40, 60, 100, 30, 80};

// Remembers the integer its list hands to Create. The cast throws on anything but an int, and -1
// marks a cell that was never bound.
class BoundCell : public SelfScrollerBar {
public:
    PLAT_COMPONENT(BoundCell)
    void Create(const EventParam& obj) override { shown = std::any_cast<int>(obj); }
    int shown = -1;
};

// A 200 x 300 window over records whose cells are 40, 60, 100, 30, 80 long in turn.
class SelfWrapContentTest : public ::testing::Test {
protected:
    SelfWrapContentTest() {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        // The templates below name their components by type, so BoundCell has to be registered
        // before a cell is built from them.
        plat::ComponentRegistry::Global().Register<BoundCell>();
        for (int e : kExtents) {
            const std::string n = std::to_string(e);
            WriteFile(game.shippedDir() / ("Cells/V" + n + ".json"),
                      R"({ "format": 1, "root": { "name": "V", "components": [
                          { "type": "UISprite", "width": 200, "height": )" + n + R"( }, { "type": "BoundCell" } ] } })");
            WriteFile(game.shippedDir() / ("Cells/H" + n + ".json"),
                      R"({ "format": 1, "root": { "name": "H", "components": [
                          { "type": "UISprite", "width": )" + n + R"(, "height": 200 }, { "type": "BoundCell" } ] } })");
        }
    }

    // Leaves Init to the caller, so a test can still add records. The cell size repeats every five
    // records: record 7 takes kExtents[2] and so loads Cells/V100.
    SelfWrapContent* MakeList(bool vertical, int records) {
        vertical_ = vertical;
        GameObject* go = game.runtime().Create("Wrap");
        go->SetLocalPosition({10, 20, 0});
        panel = go->AddComponent<plat::UIPanel>();
        panel->SetClipping(plat::Clipping::Clip);
        panel->SetBaseClipRegion({0, 0, vertical ? 200.0f : 300.0f, vertical ? 300.0f : 200.0f});
        auto* scroll = go->AddComponent<plat::UIScrollView>();
        scroll->movement = vertical ? plat::ScrollMovement::Vertical : plat::ScrollMovement::Horizontal;
        game.runtime().Create("Container", go);
        list = go->AddComponent<SelfWrapContent>();
        for (int i = 0; i < records; ++i)
            list->SetData(std::string("Cells/") + (vertical ? "V" : "H") + std::to_string(kExtents[i % 5]), i);
        return list;
    }

    // Works out the expected place apart from the list's own layout: StartOf(7) is 310 + 40 + 60 =
    // 410. StartOf(records) is therefore the length of the whole content.
    static float StartOf(int record) {
        float t = 0;
        for (int i = 0; i < record; ++i) t += float(kExtents[i % 5]);
        return t;
    }

    // Scrolls by `d` towards later records, as the scroll view does: panel one way, clip the other.
    void ScrollBy(float d) {
        GameObject* go = panel->gameObject();
        const Vec2 move = vertical_ ? Vec2(0, d) : Vec2(-d, 0);
        go->SetLocalPosition(go->localPosition() + Vec3(move.x, move.y, 0));
        // The opposite move keeps the window still on the screen while the content slides under
        // it.
        panel->SetClipOffset(panel->clipOffset() - move);
    }
    float Scrolled() const {
        const Vec3 p = panel->gameObject()->localPosition();
        // Takes off the start position (10, 20) given in MakeList, so the two must change
        // together.
        return vertical_ ? p.y - 20 : 10 - p.x;
    }

    std::vector<int> Live() const {
        std::vector<int> out;
        for (const auto& c : list->container->children())
            if (!c->IsDestroying()) out.push_back(c->GetComponent<BoundCell>()->shown);
        return out;
    }

    // The live cells stand in record order, each at its place, and cover the window.
    void ExpectCovered(int records) {
        const std::vector<int> live = Live();
        ASSERT_FALSE(live.empty());
        for (size_t i = 1; i < live.size(); ++i) ASSERT_EQ(live[i], live[i - 1] + 1);
        for (const auto& c : list->container->children()) {
            if (c->IsDestroying()) continue;
            const int r = c->GetComponent<BoundCell>()->shown;
            const Vec3 p = c->localPosition();
            ASSERT_FLOAT_EQ(vertical_ ? -p.y : p.x, StartOf(r));
            ASSERT_EQ(c->name(), std::to_string(r));
        }
        const float u = Scrolled();
        // Nothing lies past the last record, so the end to be covered is capped at the content's
        // length; the start is likewise held at 0 or above.
        const float end = std::min(u + 300, StartOf(records));
        ASSERT_LE(StartOf(live.front()), std::max(0.0f, u)) << "window start uncovered at " << u;
        ASSERT_GE(StartOf(live.back() + 1), end) << "window end uncovered at " << u;
    }

    // A scripted scroll of `moves` steps of `step`, checking every clip move.
    void Sweep(int records, float step, int moves) {
        for (int m = 0; m < moves; ++m) {
            const std::vector<int> before = Live();
            ScrollBy(step);
            const std::vector<int> after = Live();
            std::set<int> a(before.begin(), before.end()), b(after.begin(), after.end());
            int made = 0, dropped = 0;
            for (int r : b) made += a.count(r) ? 0 : 1;
            for (int r : a) dropped += b.count(r) ? 0 : 1;
            ASSERT_LE(made, 1) << "move " << m;
            ASSERT_LE(dropped, 1) << "move " << m;
            ExpectCovered(records);
        }
    }

    testsupport::StartupGame game;
    plat::UIPanel* panel = nullptr;
    SelfWrapContent* list = nullptr;
    bool vertical_ = true;
};

TEST_F(SelfWrapContentTest, InitMakesTheCellsOfTheFirstWindowOnly) {
    MakeList(true, 100);
    list->Init();
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->cells.size(), 100u);
    EXPECT_EQ(list->cells[4]->height, 80);
    // There is a slot for every record, but one whose cell has not been made holds null.
    EXPECT_EQ(list->cells[5], nullptr);
    ExpectCovered(100);
}

TEST_F(SelfWrapContentTest, ScrollingMakesAndDropsOneCellPerClipMoveAndKeepsTheWindowCovered) {
    MakeList(true, 100);
    list->Init();
    // 843 steps of 7 reach 5901, one past the 5900 at which the window meets the end. On the way
    // back 655 steps of 9 take off 5895, and a last step of 6 lands exactly on 0.
    Sweep(100, 7, 843); // to the end of the 6200 long content
    // A fatal assertion inside Sweep leaves only that helper, so the test has to ask for failures
    // itself before going on.
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Live().back(), 99);
    Sweep(100, -9, 655);
    ASSERT_FALSE(HasFailure());
    Sweep(100, -6, 1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(Live().front(), 0);
}

TEST_F(SelfWrapContentTest, AHorizontalListLaysCellsOutByTheirWidths) {
    MakeList(false, 40);
    list->Init();
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2, 3, 4}));
    // At 2200 the window ends at 2500, 20 beyond the content, so this also covers the capped end.
    Sweep(40, 11, 200); // 2200 of 2480
    ASSERT_FALSE(HasFailure());
    Sweep(40, -11, 200);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(Live().front(), 0);
}

TEST_F(SelfWrapContentTest, RecordsWithoutIntegerDataAreRefusedAndClearStartsOver) {
    testsupport::LogCapture log;
    MakeList(true, 3);
    list->SetData("Cells/V40", std::string("seven"));
    list->SetData("Cells/V40", EventParam());
    EXPECT_EQ(list->datas.size(), 3u);
    EXPECT_TRUE(log.Contains("not an int"));
    list->Init();
    ScrollBy(50);
    list->Clear();
    game.Frame();
    EXPECT_TRUE(list->datas.empty());
    EXPECT_EQ(list->container->childCount(), 0u);
    EXPECT_EQ(list->lastPos, list->originPos);
}

TEST_F(SelfWrapContentTest, AnEndCellAtNoRecordsPlaceIsLeftForThatMove) {
    testsupport::LogCapture log;
    MakeList(true, 20);
    list->Init();
    // The cycle that begins at 930 has starts at 930, 970 and 1030, so 999 matches no record. A
    // scroll of 100 would otherwise call for record 5, which starts at 310, but here no cell is
    // made or dropped.
    list->container->GetChild(4)->SetLocalPosition({0, -999, 0});
    ScrollBy(100);
    EXPECT_TRUE(log.Contains("no record's place"));
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2, 3, 4}));
}

} // namespace
