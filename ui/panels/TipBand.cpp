#include "ui/panels/TipBand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/render/DrawOrder.h"
#include "platform/render/ScreenFit.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace {

constexpr float kScreenW = float(plat::ScreenFit::kWidth);
constexpr float kScreenH = float(plat::ScreenFit::kHeight);
// Seen through at this alpha or above, a picture hides what lies under it.
constexpr float kOpaque = 0.9f;
// Hardly visible below this: neither read nor hiding anything.
constexpr float kFaint = 0.05f;
// A tip keeps this far from a text or control at its side, and from the screen's edge.
constexpr float kMargin = 4;
constexpr float kEdge = 8;
// A picture no larger than this is read as what it shows (an icon, a badge, a card, a box, a
// building, a bar); larger ones are the ground that texts and controls stand on.
constexpr float kPictureArea = kScreenW * kScreenH / 12;

bool Empty(const plat::Rect& r) { return r.width <= 0 || r.height <= 0; }

bool ContainsRect(const plat::Rect& outer, const plat::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

plat::Rect Intersect(const plat::Rect& a, const plat::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return x1 > x0 && y1 > y0 ? plat::Rect{x0, y0, x1 - x0, y1 - y0} : plat::Rect{};
}

// What one walk of the screen learns once for each panel and each object, so that no widget's
// ancestors are searched again for every widget under them.
class ViewMemo {
public:
    explicit ViewMemo(const std::function<bool(const plat::GameObject&)>& skip) : skip_(skip) {}

    // Where the panel's widgets show (cut to the clip of every clipping panel at or above it, as
    // the backends draw them) and the panel's alpha times its parents'.
    struct PanelView {
        plat::Rect clip;
        float alpha = 1;
    };
    const PanelView& Of(const plat::UIPanel* panel) {
        if (const auto it = panels_.find(panel); it != panels_.end()) return it->second;
        const plat::GameObject* up = panel->gameObject()->parent();
        const plat::UIPanel* parent = up ? plat::UIPanel::Find(up) : nullptr;
        PanelView v = parent ? Of(parent) : PanelView{{-1e30f, -1e30f, 2e30f, 2e30f}, 1};
        if (panel->hasClipping()) v.clip = Intersect(v.clip, panel->WorldClipRect());
        v.alpha *= panel->alpha();
        return panels_.emplace(panel, v).first->second;
    }

    // Whether `skip` says so of the object or of any object above it.
    bool Skipped(const plat::GameObject* go) {
        chain_.clear();
        bool skipped = false;
        for (const plat::GameObject* p = go; p; p = p->parent()) {
            if (const auto it = skipped_.find(p); it != skipped_.end()) {
                skipped = it->second;
                break;
            }
            chain_.push_back(p);
        }
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
            skipped = skipped || skip_(**it);
            skipped_.emplace(*it, skipped);
        }
        return skipped;
    }

private:
    const std::function<bool(const plat::GameObject&)>& skip_;
    std::unordered_map<const plat::UIPanel*, PanelView> panels_;
    std::unordered_map<const plat::GameObject*, bool> skipped_;
    std::vector<const plat::GameObject*> chain_;
};

plat::Rect Shown(const plat::Rect& clip, const plat::Rect& r) { return Empty(r) ? plat::Rect{} : Intersect(clip, r); }

} // namespace

std::uint64_t TipBand::walks_ = 0;

std::vector<TipBand::Kept> TipBand::InView(const plat::Runtime& rt, const std::function<bool(const plat::GameObject&)>& skip) {
    struct Drawn {
        plat::Rect rect;
        const plat::GameObject* object = nullptr;
        bool keepClear = false; // a text or a control
        bool picture = false;   // a sprite or texture no larger than an icon, a card or a building
        bool hides = false;     // an opaque picture
    };
    std::vector<Drawn> drawn;
    std::vector<const plat::GameObject*> controls;
    ViewMemo memo(skip);
    ++walks_;
    plat::VisitDrawOrder(rt, [&](plat::UIPanel& panel, const plat::DrawCall&, plat::Widget& w, const plat::Rect& world) {
        const plat::GameObject& go = *w.gameObject();
        const ViewMemo::PanelView& view = memo.Of(w.panel() ? w.panel() : &panel);
        // A group faded out shows nothing and takes no tap that a player could aim at.
        if (view.alpha < kFaint || memo.Skipped(&go)) return;
        const plat::Rect shown = Shown(view.clip, world);
        if (Empty(shown)) return;
        const float alpha = w.alpha() * view.alpha;
        if (alpha >= kFaint) {
            if (auto* label = dynamic_cast<plat::UILabel*>(&w)) {
                if (!label->printedText().empty()) drawn.push_back({shown, &go, true, false, false});
            } else {
                // Judged whole: a sliver of a large picture left by a clip is still ground.
                const bool small = world.width * world.height <= kPictureArea;
                drawn.push_back({shown, &go, false, small, alpha >= kOpaque});
            }
        }
        // The object that takes the tap is kept clear where it is, once, however see-through its
        // own widget: a clear hit area over an icon or a card is what the player taps.
        const plat::BoxCollider* box = go.GetComponent<plat::BoxCollider>();
        if (!box || !box->enabled() || std::find(controls.begin(), controls.end(), &go) != controls.end()) return;
        controls.push_back(&go);
        plat::Vec3 mn, mx;
        box->WorldBounds(mn, mx);
        const plat::Rect hit = Shown(view.clip, {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y});
        if (Empty(hit) || hit.width * hit.height > kScreenW * kScreenH / 4) return;
        drawn.push_back({hit, &go, true, false, false});
    });
    std::vector<Kept> out;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        if (!d.keepClear && !d.picture) continue;
        // Hidden whole by an opaque picture drawn later, unless that picture is its own face (a
        // card's back, a button's picture).
        bool hidden = false;
        for (std::size_t j = i + 1; j < drawn.size() && !hidden; ++j)
            hidden = drawn[j].hides && ContainsRect(drawn[j].rect, d.rect) && drawn[j].object != d.object &&
                     !drawn[j].object->IsChildOf(d.object);
        if (!hidden) out.push_back({d.rect, d.object});
    }
    return out;
}

std::vector<TipBand::Kept> TipBand::Still(const std::vector<Kept>& now, const std::vector<Kept>& before) {
    std::vector<Kept> out;
    for (const Kept& k : now) {
        // Moving is keeping its size somewhere else: a label whose text changed length stays put.
        // What turns as it moves (a rocket spinning away) changes both sides of its bounds and
        // its middle every frame: that moves too, where a text that grew stays put.
        bool moved = false;
        for (const Kept& b : before) {
            if (b.object != k.object) continue;
            const bool sameSize = b.rect.width == k.rect.width && b.rect.height == k.rect.height;
            const bool bothSides = b.rect.width != k.rect.width && b.rect.height != k.rect.height;
            const bool sameMiddle = b.rect.center().x == k.rect.center().x && b.rect.center().y == k.rect.center().y;
            if (sameSize) moved = moved || b.rect.x != k.rect.x || b.rect.y != k.rect.y;
            else if (bothSides) moved = moved || !sameMiddle;
        }
        if (!moved) out.push_back(k);
    }
    return out;
}

namespace {

// The free stretches, bottom to top, of the column `width` wide around `x`, among `byY` (the
// kept rects by their lower edge).
std::vector<std::pair<float, float>> FreeStretches(const std::vector<const plat::Rect*>& byY, float x, float width) {
    const float left = x - width / 2 - kMargin, right = x + width / 2 + kMargin;
    std::vector<std::pair<float, float>> free;
    float from = -kScreenH / 2 + kEdge;
    for (const plat::Rect* r : byY) {
        if (r->x >= right || r->xMax() <= left) continue;
        const float lo = r->y - kMargin, hi = r->yMax() + kMargin;
        if (lo > from) free.emplace_back(from, std::min(lo, kScreenH / 2 - kEdge));
        from = std::max(from, hi);
    }
    if (from < kScreenH / 2 - kEdge) free.emplace_back(from, kScreenH / 2 - kEdge);
    return free;
}

// Where a column of tips `width` wide may stand: the middle first, then beside each text or
// control, nearest the middle first, inside the screen.
std::vector<float> Columns(const std::vector<TipBand::Kept>& blocked, float width) {
    const float limit = kScreenW / 2 - kEdge - width / 2;
    std::vector<float> xs{0};
    if (limit <= 0) return xs;
    for (const TipBand::Kept& k : blocked)
        for (const float x : {k.rect.xMax() + kMargin + width / 2, k.rect.x - kMargin - width / 2})
            if (std::fabs(x) <= limit) xs.push_back(x);
    std::sort(xs.begin() + 1, xs.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b) || (std::fabs(a) == std::fabs(b) && a < b); });
    // Columns less than a unit apart find the same stretches.
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::fabs(a - b) < 1; }), xs.end());
    return xs;
}

} // namespace

std::optional<TipBand::Placement> TipBand::Find(const std::vector<Kept>& blocked, float width, float height, int count,
                                                float minRise) {
    if (count < 1) return std::nullopt;
    // Sorted once, so that each column's stretches are one pass; a column's stretches are
    // worked out only when a placement asks for them, the middle's first.
    std::vector<const plat::Rect*> byY;
    byY.reserve(blocked.size());
    for (const Kept& k : blocked) byY.push_back(&k.rect);
    std::sort(byY.begin(), byY.end(), [](const plat::Rect* a, const plat::Rect* b) { return a->y < b->y; });
    const std::vector<float> xs = Columns(blocked, width);
    std::vector<std::optional<std::vector<std::pair<float, float>>>> stretches(xs.size());
    const auto freeAt = [&](std::size_t i) -> const std::vector<std::pair<float, float>>& {
        if (!stretches[i]) stretches[i] = FreeStretches(byY, xs[i], width);
        return *stretches[i];
    };

    for (int n = count; n >= 1; --n) {
        const float stack = height + kStep * float(n - 1); // the group before it rises
        std::optional<Placement> best;
        // Full rise: in the column nearest the middle that allows it, in the band nearest the
        // first shared slot, and there the start nearest it.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            float bestDistance = std::numeric_limits<float>::max();
            for (const auto& [lo, hi] : freeAt(i)) {
                const float minTop = lo + kStep * float(n - 1) + height / 2;
                const float maxTop = hi - kRise - height / 2;
                if (maxTop < minTop) continue;
                const float top = std::clamp(kPreferTop, minTop, maxTop);
                if (std::fabs(top - kPreferTop) < bestDistance) {
                    bestDistance = std::fabs(top - kPreferTop);
                    best = Placement{top, kRise, n, xs[i]};
                }
            }
            if (best) return best;
        }
        // Else the longest rise a band allows, nearest the middle of equals.
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (const auto& [lo, hi] : freeAt(i)) {
                const float rise = hi - lo - stack;
                if (rise >= minRise && (!best || rise > best->rise))
                    best = Placement{lo + kStep * float(n - 1) + height / 2, rise, n, xs[i]};
            }
        if (best) return best;
    }
    return std::nullopt;
}
