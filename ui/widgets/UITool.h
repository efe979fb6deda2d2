#pragma once
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {
class Widget;
}

// Lines a run of widgets up inside their container, one after the other with a fixed gap,
// changing only the coordinate along the run, and fits the container's size to it (sizes are
// truncated to whole units). Hidden widgets in the list take their place like visible ones.
class UITool {
public:
    // From the widget's centre to its pivot point (z 0).
    static plat::Vec3 GetCenterWidgetOffset(const plat::Widget* widget);
    // Centres a row (or column) on the container's origin; the container takes its length
    // without a trailing gap.
    static void SetWidgetCenter(plat::Widget* container, const std::vector<plat::Widget*>& widgets, bool horizontal, int space);
    // A row from the container's left edge; returns its length with one trailing gap.
    static float SetWidgetLeft(plat::Widget* container, const std::vector<plat::Widget*>& widgets, float space);
    // A column down from the top edge; the container's height becomes the returned length.
    static float SetWidgetTop(plat::Widget* container, const std::vector<plat::Widget*>& widgets, float space);
    // A row leftwards from the right edge; the container's width becomes the returned length.
    static float SetWidgetRight(plat::Widget* container, const std::vector<plat::Widget*>& widgets, float space);
};
