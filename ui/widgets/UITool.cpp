/*
 * Computes local positions that line widgets up in a row or column, whatever pivot each one has.
 * The pivot is reduced to a column and a row sign, and these turn an edge or centre position into
 * the pivot position that has to be set. The layout methods share one pattern: find the starting
 * edge in the container's local space, then advance t by a widget's size plus the gap. A null
 * container or an empty list changes nothing.
 */
#include "ui/widgets/UITool.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/Widget.h"

using plat::Pivot;
using plat::Vec3;
using plat::Widget;

namespace {

// -1 left side, 0 middle column, 1 right side.
int Column(Pivot p) {
    switch (p) {
    case Pivot::TopLeft: case Pivot::Left: case Pivot::BottomLeft: return -1;
    case Pivot::TopRight: case Pivot::Right: case Pivot::BottomRight: return 1;
    default: return 0;
    }
}

// 1 top row, 0 middle row, -1 bottom row.
int Row(Pivot p) {
    switch (p) {
    case Pivot::TopLeft: case Pivot::Top: case Pivot::TopRight: return 1;
    case Pivot::BottomLeft: case Pivot::Bottom: case Pivot::BottomRight: return -1;
    default: return 0;
    }
}

void SetX(Widget* w, float x) {
    Vec3 p = w->gameObject()->localPosition();
    p.x = x;
    w->gameObject()->SetLocalPosition(p);
}

void SetY(Widget* w, float y) {
    Vec3 p = w->gameObject()->localPosition();
    p.y = y;
    w->gameObject()->SetLocalPosition(p);
}

} // namespace

Vec3 UITool::GetCenterWidgetOffset(const Widget* widget) {
    if (!widget) return {};
    const float w = float(widget->width()), h = float(widget->height());
    // A top right pivot on a 100 by 40 widget gives (50, 20); a centred pivot gives zero.
    return {float(Column(widget->pivot())) * w / 2, float(Row(widget->pivot())) * h / 2, 0};
}

void UITool::SetWidgetCenter(Widget* container, const std::vector<Widget*>& widgets, bool horizontal, int space) {
    if (!container || widgets.empty()) return;
    const float s = float(space);
    // One gap fewer than there are widgets: widths 100 and 50 with space 10 make 160. The centres
    // then fall at -80 + 50 = -30 and -80 + 110 + 25 = 55.
    float length = s * float(int(widgets.size()) - 1);
    for (const Widget* w : widgets) length += float(horizontal ? w->width() : w->height());
    float t = 0;
    for (Widget* w : widgets) {
        const Vec3 off = GetCenterWidgetOffset(w);
        if (horizontal) {
            SetX(w, t - length / 2 + float(w->width()) / 2 + off.x);
            t += float(w->width()) + s;
        } else {
            // y grows upwards, so a column starts at +length / 2 and goes down, keeping the first
            // widget on top.
            SetY(w, length / 2 - t - float(w->height()) / 2 + off.y);
            t += float(w->height()) + s;
        }
    }
    if (horizontal) container->SetWidth(int(length));
    else container->SetHeight(int(length));
}

float UITool::SetWidgetLeft(Widget* container, const std::vector<Widget*>& widgets, float space) {
    if (!container || widgets.empty()) return 0;
    // The left edge seen from the container's pivot: 0 for a left pivot, minus half the width for
    // a centred one, minus the full width for a right one. This method reads the width but does
    // not change it.
    const float x0 = -float(Column(container->pivot()) + 1) * float(container->width()) / 2;
    float t = 0;
    for (Widget* w : widgets) {
        const float width = float(w->width());
        SetX(w, x0 + t + float(Column(w->pivot()) + 1) * width / 2);
        t += width + space;
    }
    return t;
}

float UITool::SetWidgetTop(Widget* container, const std::vector<Widget*>& widgets, float space) {
    if (!container || widgets.empty()) return 0;
    // The top edge relative to the pivot: 0 for a top pivot, half the height for a middle one, the
    // full height for a bottom one. It uses the height from before the resize below.
    const float y0 = float(1 - Row(container->pivot())) * float(container->height()) / 2;
    float t = 0;
    for (Widget* w : widgets) {
        const float h = float(w->height());
        SetY(w, y0 - t - float(1 - Row(w->pivot())) * h / 2);
        t += h + space;
    }
    // t still includes the gap after the last widget: heights 30 and 20 with space 5 give 60.
    container->SetHeight(int(t));
    return t;
}

float UITool::SetWidgetRight(Widget* container, const std::vector<Widget*>& widgets, float space) {
    if (!container || widgets.empty()) return 0;
    const float x0 = float(1 - Column(container->pivot())) * float(container->width()) / 2;
    float t = 0;
    for (Widget* w : widgets) {
        const float width = float(w->width());
        // The first widget in the list ends up rightmost. With a right pivot on the container, two
        // centred widgets of width 40 and space 10 land at -20 and -70, and the width becomes 100.
        SetX(w, x0 - t - float(1 - Column(w->pivot())) * width / 2);
        t += width + space;
    }
    container->SetWidth(int(t));
    return t;
}
