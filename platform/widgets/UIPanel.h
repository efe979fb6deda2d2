#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

class Widget;
class Runtime;

enum class Clipping : int { None, Clip };
extern const EnumInfo kClippingEnum;
// Automatic: the panel's first queue follows the previous panel's numbers. StartAt: the panel
// starts at startingRenderQueue. Explicit: every draw call gets startingRenderQueue.
enum class RenderQueueMode : int { Automatic, StartAt, Explicit };
extern const EnumInfo kRenderQueueModeEnum;

// Something drawn by its own renderer (particles, skeletons) that takes part in its panel's
// numbering at a widget depth. The panel hands it a base queue on every renumbering; it answers
// how many numbers above the base it uses.
class RenderQueueEffect {
public:
    virtual ~RenderQueueEffect() = default;
    virtual int EffectDepth() const = 0;
    // Applies the base queue; returns the effect's highest offset above the base (0: one number).
    virtual int ApplyRenderQueue(int base) = 0;
};

// One batch: consecutive widgets (in depth order) with the same material.
struct DrawCall {
    const std::string* material = nullptr; // the first widget's material key
    int minDepth = 0;
    int maxDepth = 0;
    int renderQueue = 0;
    size_t first = 0; // index into the panel's sorted widget list
    size_t count = 0;
};

// A draw panel: owns the draw order of the widgets below it (up to the next panel), its depth
// among panels, an alpha applied to all of them and an optional clip region.
class UIPanel : public Component {
public:
    PLAT_COMPONENT(UIPanel)
    UIPanel() = default;
    ~UIPanel() override;

    void Fields(FieldVisitor& v) override;

    int depth() const { return depth_; }
    void SetDepth(int d);
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    // Own alpha times the parent panels' alpha.
    float FinalAlpha() const;

    Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping c) { clipping_ = c; }
    // Clip region: centre (x, y) and size (z = width, w = height) in the panel's space, before
    // the clip offset.
    const Vec4& baseClipRegion() const { return clipRegion_; }
    void SetBaseClipRegion(const Vec4& r) { clipRegion_ = r; }
    Vec2 clipOffset() const { return clipOffset_; }
    // Moves the clip window; fires onClipMove when it changes.
    void SetClipOffset(Vec2 o);
    // The visible region in the panel's space: base region moved by the clip offset.
    Rect LocalClipRect() const;
    // Visible region in world space; with no clipping, an infinite rect.
    Rect WorldClipRect() const;
    bool hasClipping() const { return clipping_ != Clipping::None; }
    // Is the world point inside this panel's clip and every clipping panel above it?
    bool IsVisible(Vec2 worldPoint) const;
    bool IsVisible(const Rect& worldRect) const;

    std::function<void(UIPanel&)> onClipMove;

    RenderQueueMode renderQueueMode() const { return rqMode_; }
    void SetRenderQueueMode(RenderQueueMode m) { rqMode_ = m; }
    int startingRenderQueue() const { return startingRenderQueue_; }
    void SetStartingRenderQueue(int q) { startingRenderQueue_ = q; }

    // Effects drawn between this panel's draw calls, kept sorted by depth.
    void AddRenderQueue(RenderQueueEffect* e);
    void SortRenderQueue();
    void RemoveRenderQueue(RenderQueueEffect* e);
    const std::vector<RenderQueueEffect*>& renderQueueEffects() const { return effects_; }
    int selfRenderQueueCount() const { return selfRenderQueueCount_; }

    // Widgets drawn by this panel, in draw order (depth, then registration order).
    const std::vector<Widget*>& widgets();
    const std::vector<DrawCall>& drawCalls();
    // Rebuilds the draw calls when a widget changed.
    void RebuildIfChanged();
    // Gives this panel's draw calls and effects their queues from `start` on (automatic mode);
    // returns the next free number.
    int NumberRenderQueues(int start);

    // Every live panel of a runtime, sorted by depth (ties: creation order).
    static void CollectPanels(const Runtime& rt, std::vector<UIPanel*>& out);
    // Numbers the draw calls of every panel of the runtime, from 3000, panels by depth.
    static void NumberAll(const Runtime& rt);

    // The nearest panel at or above the object.
    static UIPanel* Find(const GameObject* obj);

    // Counts the changes of what the panels draw: a widget shown, hidden or moved to another
    // panel, a panel enabled or disabled, a text or a widget's size changed. What watches the
    // screen compares it with the count it last saw instead of walking the widgets every frame.
    static std::uint64_t ViewGeneration();
    static void ViewChanged();
    // A change of what `panel` draws, counted unless the panel is not watched. A widget with no
    // panel yet is drawn by none: its coming to one counts.
    static void ViewChangedIn(const UIPanel* panel) {
        if (panel && panel->watched_) ViewChanged();
    }
    // Whether its changes count as changes of the view: false for what floats over the screen
    // and moves all the time (a tip), whose changes change nothing that watchers measure.
    void SetWatched(bool on) { watched_ = on; }

    void OnEnabled() override;
    void OnDisabled() override;

    // Used by widgets.
    void AddWidget(Widget* w);
    void RemoveWidget(Widget* w);
    void SetChanged() { changed_ = true; }

private:
    void Rebuild();
    // Leaves the list of enabled panels and its object's entry, handing the entry over to
    // another enabled panel of the object when `handOver`.
    void Unregister(bool handOver);

    int depth_ = 0;
    float alpha_ = 1;
    Clipping clipping_ = Clipping::None;
    Vec4 clipRegion_{0, 0, 300, 200};
    Vec2 clipOffset_{};
    RenderQueueMode rqMode_ = RenderQueueMode::Automatic;
    int startingRenderQueue_ = 3000;
    bool watched_ = true;

    std::vector<Widget*> widgets_;
    std::vector<DrawCall> drawCalls_;
    std::vector<RenderQueueEffect*> effects_;
    int selfRenderQueueCount_ = 0;
    bool changed_ = true;
    bool registered_ = false;
    uint64_t order_ = 0;
};

} // namespace plat
