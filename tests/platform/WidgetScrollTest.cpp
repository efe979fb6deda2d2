#include <vector>

#include "WidgetFixture.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWrapContent.h"

using namespace plat;

class ScrollTest : public WidgetTest {
protected:
    // A vertical list: window 300 x 200 around the panel's origin, five rows of 100 from the
    // window's top down (content 500 tall), each row draggable.
    void SetUp() override {
        panel = Panel(root, "List", 1);
        panel->SetClipping(Clipping::Clip);
        panel->SetBaseClipRegion({0, 0, 300, 200});
        view = panel->gameObject()->AddComponent<UIScrollView>();
        view->movement = ScrollMovement::Vertical;
        for (int i = 0; i < 5; ++i) {
            auto* row = Button(panel->gameObject(), "Row" + std::to_string(i), {0, 50.0f - 100.0f * float(i), 0}, 300, 100);
            row->gameObject()->AddComponent<UIDragScrollView>();
        }
        panel->onClipMove = [this](UIPanel&) { ++clipMoves; };
    }
    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
    int clipMoves = 0;
};

TEST_F(ScrollTest, DragMovesPanelAndClipOffsetOppositelyThenCoastsAndSettles) {
    std::vector<float> offsets;
    panel->onClipMove = [&](UIPanel& p) {
        ++clipMoves;
        offsets.push_back(p.clipOffset().y);
        // The window stays on screen: panel position and clip offset cancel out.
        EXPECT_FLOAT_EQ(p.gameObject()->localPosition().y + p.clipOffset().y, 0);
    };
    ASSERT_TRUE(ui.Drag("UI/List/Row0", {0, 150}, 5));
    // One clip move per dragged frame, then the release frame already coasts.
    ASSERT_GE(offsets.size(), 5u);
    EXPECT_EQ(std::vector<float>(offsets.begin(), offsets.begin() + 5),
              (std::vector<float>{-30, -60, -90, -120, -150}));

    const float released = panel->gameObject()->localPosition().y;
    Advance(0.1);
    EXPECT_GT(panel->gameObject()->localPosition().y, released) << "momentum carries on";
    Advance(3);
    // Content 500 tall in a window of 200: at most 300 can scroll.
    const float y = panel->gameObject()->localPosition().y;
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 300.5f);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollTest, DraggingPastTheStartSpringsBackAndFittingContentStaysPut) {
    ui.Drag("UI/List/Row0", {0, -100}, 4);
    EXPECT_LT(panel->gameObject()->localPosition().y, 0);
    Advance(3);
    EXPECT_NEAR(panel->gameObject()->localPosition().y, 0, 0.01);
    EXPECT_NEAR(panel->clipOffset().y, 0, 0.01);

    // With three rows hidden the rest fits in the window: no drag moves it.
    for (int i = 2; i < 5; ++i) panel->gameObject()->Find("Row" + std::to_string(i))->SetActive(false);
    view->disableDragIfFits = true;
    clipMoves = 0;
    ui.Drag("UI/List/Row0", {0, 120}, 4);
    EXPECT_EQ(clipMoves, 0);
}

TEST_F(ScrollTest, SpringReachesItsTargetAndNotifiesOnce) {
    int finished = 0;
    SpringPanel* sp = SpringPanel::Begin(panel->gameObject(), {0, 120, 0}, 8);
    sp->onFinished = [&] { ++finished; };
    for (int i = 0; i < 600 && finished == 0; ++i) Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(panel->gameObject()->localPosition(), (Vec3{0, 120, 0}));
    EXPECT_NEAR(panel->clipOffset().y, -120, 1e-3);
    EXPECT_FALSE(sp->enabled());
    EXPECT_GT(clipMoves, 1);
    Advance(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTest, WrapContentRebindsItemsAndNeverLeavesItsIndexRange) {
    // Ten records, items of 100, a window 250 wide: ceil(250 / 100) + 1 = 4 items cover it.
    const int records = 10, itemSize = 100, window = 250;
    const int items = (window + itemSize - 1) / itemSize + 1;
    ASSERT_EQ(items, 4);
    UIPanel* panel = Panel(root, "Wrap", 1);
    panel->SetClipping(Clipping::Clip);
    panel->SetBaseClipRegion({75, 0, float(window), 100}); // window from x = -50 to 200
    auto* view = panel->gameObject()->AddComponent<UIScrollView>();
    view->movement = ScrollMovement::Horizontal;
    GameObject* content = Child(panel->gameObject(), "Content");
    auto* wrap = content->AddComponent<UIWrapContent>();
    wrap->itemSize = itemSize;
    wrap->minIndex = 0;
    wrap->maxIndex = records - 1;
    std::vector<int> bound;
    wrap->onInitializeItem = [&](GameObject*, int, int real) { bound.push_back(real); };
    for (int i = 0; i < items; ++i) Child(content, "Item" + std::to_string(i));
    wrap->SortBasedOnScrollMovement();
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3}));

    // Scroll to the far end and beyond, then back past the start, 50 units a frame.
    bound.clear();
    for (int i = 0; i < 30; ++i) {
        view->MoveRelative({-50, 0});
        Frame();
    }
    for (int i = 0; i < 40; ++i) {
        view->MoveRelative({50, 0});
        Frame();
    }
    ASSERT_FALSE(bound.empty());
    int lo = 99, hi = -99;
    for (int r : bound) {
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, records - 1);
    EXPECT_TRUE(view->restrictWithinPanel) << "past the range the view keeps its content in";
}
