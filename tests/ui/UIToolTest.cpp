/*
 * Checks how UITool lays widgets out in a row or column and resizes their container, and how
 * WidgetAlign repeats that each frame. The fixture builds a 300x100 container, Add puts boxes
 * under it, and the tests read back local positions and sizes. List order is layout order, and
 * some tests lay the same widgets out twice, so the second half starts from the size the first
 * half left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/Widget.h"
#include "support/TestGame.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/WidgetAlign.h"

using plat::Pivot;
using plat::Widget;

namespace {

class PlainWidget : public Widget {
public:
    PLAT_COMPONENT(PlainWidget)
};

class UIToolTest : public ::testing::Test, public testsupport::TestGame {
protected:
    UIToolTest() {
        box = runtime().Create("Box");
        container = box->AddComponent<PlainWidget>();
        container->SetDimensions(300, 100);
    }
    // Starts each widget at x 999 and z 3, values no layout here produces, so a skipped move shows
    // up and an unwanted change of y or z does too. The pointer also joins `widgets`, whose index
    // X and Y take.
    Widget* Add(int w, int h, Pivot p, float y = 7) {
        plat::GameObject* go = runtime().Create("W", box);
        go->SetLocalPosition({999, y, 3});
        auto* widget = go->AddComponent<PlainWidget>();
        widget->SetDimensions(w, h);
        widget->SetPivot(p);
        widgets.push_back(widget);
        return widget;
    }
    float X(size_t i) const { return widgets[i]->gameObject()->localPosition().x; }
    float Y(size_t i) const { return widgets[i]->gameObject()->localPosition().y; }

    plat::GameObject* box = nullptr;
    Widget* container = nullptr;
    std::vector<Widget*> widgets;
};

TEST_F(UIToolTest, CentringARowSpansItAroundTheOriginWhateverThePivots) {
    Add(100, 20, Pivot::Center);
    Add(50, 20, Pivot::Center);
    Add(30, 20, Pivot::Center);
    // The run is 100 + 10 + 50 + 10 + 30 = 200 wide and starts at -100. The centres follow at -100
    // + 50 = -50, 10 + 25 = 35 and 70 + 15 = 85.
    UITool::SetWidgetCenter(container, widgets, true, 10);
    EXPECT_EQ(container->width(), 200);
    EXPECT_FLOAT_EQ(X(0), -50);
    EXPECT_FLOAT_EQ(X(1), 35);
    EXPECT_FLOAT_EQ(X(2), 85);
    EXPECT_FLOAT_EQ(Y(0), 7); // only the run's axis moves
    EXPECT_FLOAT_EQ(widgets[0]->gameObject()->localPosition().z, 3);
    // Other pivots shift by their offset; a negative gap overlaps neighbours.
    widgets[0]->SetPivot(Pivot::Left);
    widgets[2]->SetPivot(Pivot::TopRight);
    // Now 180 - 2 * 5 = 170, starting at -85. The Left pivot sits on that edge, the second widget
    // begins at 10, and the TopRight pivot sits on the run's far end, 85.
    UITool::SetWidgetCenter(container, widgets, true, -5);
    EXPECT_EQ(container->width(), 170);
    EXPECT_FLOAT_EQ(X(0), -85);
    EXPECT_FLOAT_EQ(X(1), 95 - 85 + 25);
    EXPECT_FLOAT_EQ(X(2), 85);
}

TEST_F(UIToolTest, ASingleWidgetIsCentredAndSizesTheContainer) {
    Add(64, 33, Pivot::Bottom);
    // One widget has no gap, so the 10 adds nothing: the height is 33 and the bottom pivot lands
    // at -33 / 2.
    UITool::SetWidgetCenter(container, widgets, false, 10);
    EXPECT_EQ(container->height(), 33);
    EXPECT_FLOAT_EQ(Y(0), -16.5f);
}

TEST_F(UIToolTest, EdgeRulesStartFromTheContainersEdgeMeasuredFromItsPivot) {
    Add(100, 20, Pivot::Left);
    Add(50, 20, Pivot::Left);
    Add(30, 20, Pivot::Left);
    // The centre pivot puts the left edge at -150. The returned length counts a gap after every
    // widget, the last included: 110 + 60 + 40 = 210. This rule leaves the container's width
    // alone.
    EXPECT_FLOAT_EQ(UITool::SetWidgetLeft(container, widgets, 10), 210);
    EXPECT_FLOAT_EQ(X(0), -150);
    EXPECT_FLOAT_EQ(X(1), -40);
    EXPECT_FLOAT_EQ(X(2), 20);
    EXPECT_EQ(container->width(), 300);

    // Right rule, container pivot Left (x0 = W), widgets of each column.
    container->SetPivot(Pivot::Left);
    widgets[0]->SetPivot(Pivot::Right);
    widgets[1]->SetPivot(Pivot::Center);
    // Lengths add up leftwards from 300: 110.5, 171, then 211.5. The return value keeps the
    // fraction, while the container's whole-number width drops it to 211.
    EXPECT_FLOAT_EQ(UITool::SetWidgetRight(container, widgets, 10.5f), 211.5f);
    EXPECT_FLOAT_EQ(X(0), 300);
    EXPECT_FLOAT_EQ(X(1), 300 - 110.5f - 25);
    EXPECT_FLOAT_EQ(X(2), 300 - 171 - 30);
    EXPECT_EQ(container->width(), 211);
}

TEST_F(UIToolTest, AColumnFromTheTopSetsTheContainersHeight) {
    container->SetPivot(Pivot::Top);
    Add(10, 20, Pivot::Top);
    Add(10, 20, Pivot::Bottom);
    EXPECT_FLOAT_EQ(UITool::SetWidgetTop(container, widgets, 0), 40);
    EXPECT_FLOAT_EQ(Y(0), 0);
    EXPECT_FLOAT_EQ(Y(1), -40);
    EXPECT_EQ(container->height(), 40);
    // A centre pivot measures from the old height's half.
    container->SetPivot(Pivot::Center);
    widgets[1]->SetPivot(Pivot::Left);
    // The last layout left a height of 40, so the top edge is 20. Each widget advances 20 - 5 =
    // 15, which puts the second one's middle at 20 - 15 - 10 = -5 and makes the new height 30.
    UITool::SetWidgetTop(container, widgets, -5);
    EXPECT_FLOAT_EQ(Y(0), 20);
    EXPECT_FLOAT_EQ(Y(1), 20 - 15 - 10);
    EXPECT_EQ(container->height(), 30);
}

TEST_F(UIToolTest, AnEmptyListChangesNothing) {
    const std::vector<Widget*> none;
    // With no widgets the container keeps its size instead of shrinking to zero, and the edge
    // rules return 0.
    UITool::SetWidgetCenter(container, none, true, 10);
    EXPECT_FLOAT_EQ(UITool::SetWidgetLeft(container, none, 10), 0);
    EXPECT_FLOAT_EQ(UITool::SetWidgetTop(container, none, 10), 0);
    EXPECT_FLOAT_EQ(UITool::SetWidgetRight(container, none, 10), 0);
    EXPECT_EQ(container->width(), 300);
    EXPECT_EQ(container->height(), 100);
}

TEST_F(UIToolTest, WidgetAlignKeepsItsRuleEveryFrame) {
    Add(100, 20, Pivot::Center);
    Add(50, 20, Pivot::Center);
    auto* align = box->AddComponent<WidgetAlign>();
    align->alignType = AlignType::Center;
    align->space = 10;
    align->container = container;
    for (Widget* w : widgets) align->items.emplace_back(w);
    // The frame applies the rule: 100 + 10 + 50 = 160, with the first centre at -80 + 50 = -30.
    Frame();
    EXPECT_TRUE(align->fit);
    EXPECT_EQ(container->width(), 160);
    EXPECT_FLOAT_EQ(X(0), -30);
    align->SetCenter(true, 0); // lasts until the next frame
    EXPECT_EQ(container->width(), 150);
    widgets[1]->SetWidth(70);
    // The component's own space of 10 was not changed by SetCenter, so the width is 100 + 10 + 70
    // = 180 and the second centre is -90 + 110 + 35 = 55.
    Frame();
    EXPECT_EQ(container->width(), 180);
    EXPECT_FLOAT_EQ(X(1), 55);
}

} // namespace
