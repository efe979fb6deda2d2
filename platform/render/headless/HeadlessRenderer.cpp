/*
 * Does a backend's per-frame work without drawing, by hooking into the runtime for as long as the
 * object lives. Each OnRender numbers the panels, measures the templates and counts the frame.
 * Dump is separate from that state: it is static, walks the draw order of the runtime it is given
 * and returns text, with rectangles as the visitor reports them and not shrunk by the measured
 * scale.
 */
#include "platform/render/headless/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

namespace plat {

// The runtime keeps a pointer to this object until the destructor removes it, so the runtime must
// outlive the renderer.
HeadlessRenderer::HeadlessRenderer(Runtime& rt) : rt_(rt) { rt_.AddHook(this); }

HeadlessRenderer::~HeadlessRenderer() { rt_.RemoveHook(this); }

void HeadlessRenderer::OnRender(Runtime& rt) {
    UIPanel::NumberAll(rt);
    fit_.Compute(rt);
    ++frames_;
}

namespace {
// Six significant digits at most and no trailing zeros: 12.50 prints as 12.5.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// #RRGGBBAA, as templates write colours.
std::string Hex(const Color& c) {
    // Channels outside 0..1 are clamped first, so each fits two hex digits; 0.5 becomes 127.5,
    // rounds to 128 and prints as 80.
    auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Line breaks are escaped so that a label of several lines still takes one line of the dump.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else out.push_back(c);
    }
    return out + "\"";
}
} // namespace

std::string HeadlessRenderer::Dump(const Runtime& rt) {
    std::string out;
    VisitDrawOrder(rt, [&out](UIPanel& panel, const DrawCall& dc, Widget& widget, const Rect& r) {
        Widget* w = &widget;
        out += w->gameObject()->Path();
        out += ' ';
        out += w->KindName();
        out += " rect=(" + Num(r.x) + "," + Num(r.y) + "," + Num(r.width) + "," + Num(r.height) + ")";
        out += " panel=" + std::to_string(panel.depth());
        out += " depth=" + std::to_string(w->depth());
        out += " rq=" + std::to_string(dc.renderQueue);
        if (auto* l = dynamic_cast<UILabel*>(w)) {
            out += " text=" + Quoted(l->printedText());
            if (l->applyGradient()) out += " gradient=" + Hex(l->gradientTop()) + ".." + Hex(l->gradientBottom());
        }
        else if (auto* s = dynamic_cast<UISprite*>(w)) out += " sprite=" + Quoted(s->atlas() + "/" + s->spriteName());
        else if (auto* t = dynamic_cast<UITexture*>(w)) out += " texture=" + Quoted(t->texture());
        out += '\n';
    });
    // Skeletons, particles, clip animations and cameras are not widgets: named boxes after the UI.
    for (const auto& root : rt.roots())
        for (RenderBox* box : CollectRenderBoxes(*root)) {
            // The path belongs to the component side of the object; a box that is no component has
            // none and prints "?".
            auto* c = dynamic_cast<Component*>(box);
            out += (c ? c->gameObject()->Path() : std::string("?")) + " box " + box->DescribeBox() + '\n';
        }
    return out;
}

} // namespace plat
