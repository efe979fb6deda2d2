#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/Math.h"
#include "platform/runtime/Runtime.h"

namespace plat {

class GameObject;
class UIPanel;

// Drives the UI the way a player does: pointer input injected at an object's place on screen,
// then frames. Paths are scene paths from a root ("Root/child/button"). Each action returns
// false (with the reason in lastError()) when the object is missing or cannot be reached.
// Tests and the desktop host's drive files both use it.
class UiDriver {
public:
    // `frame` runs one frame; by default the runtime's own, at 60 frames per second.
    explicit UiDriver(Runtime& rt, std::function<void()> frame = nullptr);

    // Adds a UI camera root when the scene has none, so the driver works on a bare runtime.
    void EnsureCamera();

    // Pointer down and up at the object's centre, whatever lies there: tests tap covered or
    // closing objects on purpose.
    bool Click(std::string_view path);
    // A player's tap on what they see: the centre, or else the first point of the object's box
    // that nothing else covers. An object covered all over fails, naming what covers it, where a
    // tap at its centre would have pressed whatever lies on top.
    bool Tap(std::string_view path);
    bool Press(std::string_view path); // pointer down on the object, one frame
    bool Release();                    // pointer up where it is, one frame
    // Press on the object, move by `uiDelta` in `steps` frames, release.
    bool Drag(std::string_view path, Vec2 uiDelta, int steps = 5);
    // Focuses the input field at path (by a click) and types the text into it.
    bool Type(std::string_view path, const std::string& text);
    // The printed text of the label at path ("" when there is none).
    std::string LabelText(std::string_view path);
    // The first enabled panel whose object has this name.
    UIPanel* FindPanel(std::string_view name);

    // Where the object's collider (or widget) centre lies on screen, in pixels.
    bool ScreenPoint(const GameObject* go, Vec2& out) const;
    GameObject* Find(std::string_view path) const;
    const std::string& lastError() const { return error_; }

protected:
    Runtime& rt_;

private:
    bool PressAt(std::string_view path, bool visibleOnly);
    void Step();
    bool Fail(std::string why);

    std::function<void()> frame_;
    std::string error_;
};

} // namespace plat
