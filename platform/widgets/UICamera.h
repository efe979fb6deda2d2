#pragma once
#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"

namespace plat {

class BoxCollider;

// The UI camera: turns the injected pointer into UI events. It sits on a scene object and, while
// enabled, hooks the runtime's input step. The screen's centre is the UI origin and one UI unit
// is screenHeight / 1280 pixels, so a layout keeps its size on any screen height.
class UICamera : public Component, public FrameHook {
public:
    PLAT_COMPONENT(UICamera)

    static constexpr int kEventLayer = 20;   // UI objects that receive touches
    static constexpr int kNoEventLayer = 21; // UI objects that never do
    static constexpr float kReferenceHeight = 1280;

    void Fields(FieldVisitor& v) override;

    // Layers whose colliders receive events (bit per layer).
    int eventMask = 1 << kEventLayer;
    // How far (UI units) the pointer may move from the press before it becomes a drag, which
    // cancels the click.
    float dragThreshold = 10;

    // The camera of a runtime (the first enabled one), or nullptr.
    static UICamera* Find(const Runtime& rt);

    static float UnitsPerPixel(const Input& in) { return kReferenceHeight / float(in.screenHeight() > 0 ? in.screenHeight() : 1); }
    static Vec2 ScreenToUI(const Input& in, Vec2 px);
    static Vec2 UIToScreen(const Input& in, Vec2 ui);

    // The topmost collider under a UI point: active and enabled, on an event layer, inside its
    // panel's clip; highest panel depth wins, then highest widget depth. `ignore` (and what is
    // below it) is skipped.
    GameObject* HitTest(Vec2 uiPoint, const GameObject* ignore = nullptr) const;

    GameObject* pressedObject() const;
    GameObject* selectedObject() const;
    bool isDragging() const { return dragging_; }
    // What a finger's tap on the object delivers (press, release, click), for a tap made by code
    // in place of the player's, such as the back key's.
    static void Tap(GameObject* go);
    // Makes an object the selected one (select events to the old and the new).
    void SetSelected(GameObject* go);

    // Called when the screen size changes; keyed by owner so a listener can leave again.
    void AddResizeListener(ObjRef owner, std::function<void()> fn);
    void RemoveResizeListener(ObjRef owner);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnInput(Runtime& rt) override;

private:
    void Press(GameObject* go, Vec2 ui);
    void Release(Vec2 ui);
    // Active, alive, with its collider on: what a tap may still reach.
    static bool StillTakesTouches(const GameObject* go);

    ObjRef pressed_;
    ObjRef selected_;
    Vec2 pressPos_{};
    Vec2 lastPos_{};
    bool dragging_ = false;
    bool hooked_ = false;
    Runtime* hookedRt_ = nullptr;
    std::vector<std::pair<ObjRef, std::function<void()>>> resize_;
};

} // namespace plat
