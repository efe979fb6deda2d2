#include "platform/widgets/UIPanel.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/Widget.h"

namespace plat {

namespace {
const char* const kClippingNames[] = {"None", "Clip"};
const int kClippingValues[] = {0, 1};
const char* const kRqNames[] = {"Automatic", "StartAt", "Explicit"};
const int kRqValues[] = {0, 1, 2};

// Every enabled panel of every runtime; CollectPanels picks one runtime's.
// This and the map below are never destroyed: panels held by other statics (the template
// cache) are destroyed at exit, after lists made on first use would be, and still leave them.
std::vector<UIPanel*>& AllPanels() {
    static auto* const all = new std::vector<UIPanel*>;
    return *all;
}
// The enabled panel of each object that holds one, so that finding a widget's panel reads one
// entry per ancestor instead of casting each of its components.
std::unordered_map<const GameObject*, UIPanel*>& PanelOfObject() {
    static auto* const panels = new std::unordered_map<const GameObject*, UIPanel*>;
    return *panels;
}
uint64_t gPanelOrder = 0;
uint64_t gWidgetSeq = 0;
uint64_t gViewGeneration = 0;
constexpr float kHuge = 1e30f;
} // namespace

const EnumInfo kClippingEnum{kClippingNames, kClippingValues, 2};
const EnumInfo kRenderQueueModeEnum{kRqNames, kRqValues, 3};

UIPanel::~UIPanel() {
    ViewChangedIn(this);
    for (Widget* w : widgets_) w->panel_ = nullptr;
    // Its object may be taking its components down: no other panel of it is looked for.
    if (registered_) Unregister(false);
    auto& all = AllPanels();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void UIPanel::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("depth", depth_);
    v.Field("alpha", alpha_);
    v.Field("clipping", clipping_, kClippingEnum);
    v.Field("clipRegion", clipRegion_);
    v.Field("clipOffset", clipOffset_);
    v.Field("renderQueue", rqMode_, kRenderQueueModeEnum);
    v.Field("startingRenderQueue", startingRenderQueue_);
    v.Field("watched", watched_);
}

void UIPanel::SetDepth(int d) { depth_ = d; }

float UIPanel::FinalAlpha() const {
    const GameObject* up = gameObject()->parent();
    const UIPanel* parent = up ? Find(up) : nullptr;
    return alpha_ * (parent ? parent->FinalAlpha() : 1.0f);
}

void UIPanel::SetClipOffset(Vec2 o) {
    if (o == clipOffset_) return;
    clipOffset_ = o;
    if (onClipMove) onClipMove(*this);
}

Rect UIPanel::LocalClipRect() const {
    if (clipping_ == Clipping::None) return {-kHuge, -kHuge, 2 * kHuge, 2 * kHuge};
    const float cx = clipRegion_.x + clipOffset_.x, cy = clipRegion_.y + clipOffset_.y;
    return {cx - clipRegion_.z / 2, cy - clipRegion_.w / 2, clipRegion_.z, clipRegion_.w};
}

Rect UIPanel::WorldClipRect() const {
    const Rect r = LocalClipRect();
    if (clipping_ == Clipping::None) return r;
    const Vec3 a = gameObject()->TransformPoint({r.x, r.y, 0});
    const Vec3 b = gameObject()->TransformPoint({r.xMax(), r.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool UIPanel::IsVisible(Vec2 p) const {
    for (const UIPanel* panel = this; panel;) {
        if (panel->hasClipping() && !panel->WorldClipRect().Contains(p)) return false;
        const GameObject* up = panel->gameObject()->parent();
        panel = up ? Find(up) : nullptr;
    }
    return true;
}

bool UIPanel::IsVisible(const Rect& r) const {
    for (const UIPanel* panel = this; panel;) {
        if (panel->hasClipping() && !panel->WorldClipRect().Overlaps(r)) return false;
        const GameObject* up = panel->gameObject()->parent();
        panel = up ? Find(up) : nullptr;
    }
    return true;
}

// ---- effects between draw calls ----

void UIPanel::AddRenderQueue(RenderQueueEffect* e) {
    if (!e || std::find(effects_.begin(), effects_.end(), e) != effects_.end()) return;
    effects_.push_back(e);
    SortRenderQueue();
}

void UIPanel::SortRenderQueue() {
    std::stable_sort(effects_.begin(), effects_.end(), [](RenderQueueEffect* a, RenderQueueEffect* b) {
        return a->EffectDepth() < b->EffectDepth();
    });
}

void UIPanel::RemoveRenderQueue(RenderQueueEffect* e) {
    effects_.erase(std::remove(effects_.begin(), effects_.end(), e), effects_.end());
}

// ---- widgets and draw calls ----

void UIPanel::AddWidget(Widget* w) {
    if (w->panel_ == this) return;
    if (w->panel_) w->panel_->RemoveWidget(w);
    w->panel_ = this;
    w->panelSeq_ = ++gWidgetSeq;
    widgets_.push_back(w);
    changed_ = true;
    ViewChangedIn(this);
}

void UIPanel::RemoveWidget(Widget* w) {
    if (w->panel_ != this) return;
    w->panel_ = nullptr;
    auto it = std::find(widgets_.begin(), widgets_.end(), w);
    if (it != widgets_.end()) widgets_.erase(it);
    changed_ = true;
    ViewChangedIn(this);
}

const std::vector<Widget*>& UIPanel::widgets() {
    RebuildIfChanged();
    return widgets_;
}

const std::vector<DrawCall>& UIPanel::drawCalls() {
    RebuildIfChanged();
    return drawCalls_;
}

void UIPanel::RebuildIfChanged() {
    if (changed_) Rebuild();
}

void UIPanel::Rebuild() {
    changed_ = false;
    std::sort(widgets_.begin(), widgets_.end(), [](const Widget* a, const Widget* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->panelSeq_ < b->panelSeq_;
    });
    drawCalls_.clear();
    for (size_t i = 0; i < widgets_.size(); ++i) {
        const Widget* w = widgets_[i];
        if (!w->DrawsSomething()) continue;
        const std::string& mat = w->MaterialKey();
        if (!drawCalls_.empty()) {
            DrawCall& last = drawCalls_.back();
            // Only a neighbour in draw order batches: a drawing widget of another material in
            // between starts a new call.
            if (*last.material == mat && last.first + last.count == i) {
                last.count = i - last.first + 1;
                last.maxDepth = std::max(last.maxDepth, w->depth_);
                continue;
            }
        }
        DrawCall dc;
        dc.material = &mat;
        dc.minDepth = dc.maxDepth = w->depth_;
        dc.first = i;
        dc.count = 1;
        drawCalls_.push_back(dc);
    }
}

int UIPanel::NumberRenderQueues(int start) {
    RebuildIfChanged();
    const int s = rqMode_ == RenderQueueMode::Automatic ? start : startingRenderQueue_;
    const int n = int(drawCalls_.size());
    const int effects = int(effects_.size());
    int count = effects;
    int e = 0;
    size_t j = 0;
    for (int i = 0; i < n; ++i) {
        DrawCall& dc = drawCalls_[size_t(i)];
        while (j < effects_.size() && dc.maxDepth > effects_[j]->EffectDepth()) {
            const int mx = effects_[j]->ApplyRenderQueue(s + i + e);
            e += mx + 1;
            count = effects + e;
            ++j;
        }
        dc.renderQueue = rqMode_ == RenderQueueMode::Explicit ? s : s + i + e;
    }
    for (; j < effects_.size(); ++j) {
        const int mx = effects_[j]->ApplyRenderQueue(s + n + e);
        e += mx + 1;
        count += mx + 1;
    }
    selfRenderQueueCount_ = count;
    switch (rqMode_) {
    case RenderQueueMode::Automatic: return start + n + count;
    case RenderQueueMode::StartAt: return std::max(start, startingRenderQueue_ + n);
    case RenderQueueMode::Explicit: return std::max(start, startingRenderQueue_ + 1);
    }
    return start;
}

void UIPanel::CollectPanels(const Runtime& rt, std::vector<UIPanel*>& out) {
    out.clear();
    for (UIPanel* p : AllPanels())
        if (p->gameObject() && p->gameObject()->runtime() == &rt) out.push_back(p);
    std::sort(out.begin(), out.end(), [](const UIPanel* a, const UIPanel* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->order_ < b->order_;
    });
}

void UIPanel::NumberAll(const Runtime& rt) {
    static std::vector<UIPanel*> panels;
    CollectPanels(rt, panels);
    int current = 3000;
    for (UIPanel* p : panels) current = p->NumberRenderQueues(current);
}

std::uint64_t UIPanel::ViewGeneration() { return gViewGeneration; }

void UIPanel::ViewChanged() { ++gViewGeneration; }

UIPanel* UIPanel::Find(const GameObject* obj) {
    const auto& panels = PanelOfObject();
    for (; obj; obj = obj->parent())
        if (const auto it = panels.find(obj); it != panels.end()) return it->second;
    return nullptr;
}

void UIPanel::Unregister(bool handOver) {
    registered_ = false;
    auto& all = AllPanels();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    auto& panels = PanelOfObject();
    const auto it = panels.find(gameObject());
    if (it == panels.end() || it->second != this) return;
    panels.erase(it);
    if (!handOver) return;
    // Another enabled panel on the same object, if any, draws its widgets now.
    for (auto& c : gameObject()->components())
        if (auto* p = dynamic_cast<UIPanel*>(c.get()); p && p != this && p->registered_) {
            panels.emplace(gameObject(), p);
            break;
        }
}

void UIPanel::OnEnabled() {
    ViewChangedIn(this);
    if (!registered_) {
        registered_ = true;
        order_ = ++gPanelOrder;
        AllPanels().push_back(this);
        // The first enabled panel of an object is the one its widgets find.
        PanelOfObject().try_emplace(gameObject(), this);
    }
    // Widgets below that were enabled before this panel (or drawn by a panel further up) move
    // here.
    std::vector<Widget*> below = gameObject()->GetComponentsInChildren<Widget>();
    for (Widget* w : below)
        if (w->IsActiveAndEnabled() && Find(w->gameObject()) == this) AddWidget(w);
}

void UIPanel::OnDisabled() {
    ViewChangedIn(this);
    Unregister(true);
    // Handed to the panel above only when this one alone goes: widgets whose object is hidden
    // or destroyed with it go out of view with it, and handing them up would count as changes
    // of the panel above.
    const bool handUp = gameObject()->activeInHierarchy() && !gameObject()->IsDestroying();
    std::vector<Widget*> mine = widgets_;
    for (Widget* w : mine) {
        RemoveWidget(w);
        if (UIPanel* up = handUp ? Find(w->gameObject()) : nullptr) up->AddWidget(w);
    }
}

} // namespace plat
