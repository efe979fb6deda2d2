#pragma once
#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

class UIPanel;

enum class ScrollMovement : int { Horizontal, Vertical, Unrestricted };
extern const EnumInfo kScrollMovementEnum;

// Drag-scrolling of a clipped panel's content. Dragging moves the panel one way and its clip
// offset the other, so the window stays on screen while the content slides under it (every
// step is a clip move). On release the content coasts with its momentum and, with
// restrictWithinPanel, springs back inside the window.
class UIScrollView : public Component {
public:
    PLAT_COMPONENT(UIScrollView)

    void Fields(FieldVisitor& v) override;

    ScrollMovement movement = ScrollMovement::Horizontal;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    // Share of the release speed kept as momentum (0: none).
    float momentumAmount = 1;
    // Momentum lost per second (exponential).
    float dampenStrength = 9;
    // Current coasting speed in UI units per second; set to zero to stop it.
    Vec2 currentMomentum{};

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onStoppedMoving;

    UIPanel* panel() const;
    bool isDragging() const { return dragging_; }
    // Bounds of the content widgets in the panel's space.
    Rect ContentBounds() const;
    // Whether the content is larger than the window along the movement (with
    // disableDragIfFits, a drag only moves content that does not fit).
    bool ShouldMove() const;
    // The move that would put the content back inside the window (zero when it is inside).
    Vec2 ConstrainOffset() const;
    // Moves the content back inside: at once, or with a spring.
    bool RestrictWithinBounds(bool instant);
    // Moves the panel by `d` and the clip offset by -d.
    void MoveRelative(Vec2 d);

    // Pointer input (forwarded by drag-scroll forwarders or the panel's own collider).
    void Press(bool pressed);
    void Drag(Vec2 worldDelta);

    void Update() override;

private:
    bool dragging_ = false;
    bool pressed_ = false;
    bool moving_ = false;
    Vec2 frameDrag_{};
    Vec2 velocity_{};
};

} // namespace plat
