/*
 * Adds a depth computed from the tile position to each widget's own recorded depth. OnCreated and
 * AddWidget record the offsets in step with widgets, and ShowView starts from them each time, so
 * repeated calls do not add up.
 */
#include "home/stage/JiaYuanDepthTool.h"

#include "platform/runtime/FieldVisitor.h"

void JiaYuanDepthTool::Fields(plat::FieldVisitor& v) {
    v.Field("x", x);
    v.Field("y", y);
    v.Field("xdelta", xdelta);
    v.Field("ydelta", ydelta);
    v.Field("layer", layer);
    v.Field("widgets", widgets);
}

void JiaYuanDepthTool::OnCreated() {
    // The template's widgets keep the depth they were authored with as their offset.
    originDepth.clear();
    for (const auto& w : widgets) originDepth.push_back(w.Get() ? w.Get()->depth() : 0);
}

void JiaYuanDepthTool::Start() {
    if (!ifCreate) ShowView();
}

void JiaYuanDepthTool::Create(int x_, int y_, int xdelta_, int ydelta_, int layer_) {
    x = x_;
    y = y_;
    xdelta = xdelta_;
    ydelta = ydelta_;
    layer = layer_;
    ifCreate = true;
    ShowView();
}

void JiaYuanDepthTool::AddWidget(plat::Widget* widget) {
    widgets.emplace_back(widget);
    originDepth.push_back(widget ? widget->depth() : 0);
}

void JiaYuanDepthTool::ShowView() {
    // Tile (3, 2) with the default steps gives 6 + 80 + 2000 = 2086; a widget recorded at 5 then
    // draws at 2091.
    const int add = GetDepth(x, y, xdelta, ydelta, layer);
    for (size_t i = 0; i < widgets.size(); ++i) {
        plat::Widget* w = widgets[i].Get();
        const int own = i < originDepth.size() ? originDepth[i] : 0;
        if (w) w->SetDepth(own + add);
        depth = own + add;
    }
}
