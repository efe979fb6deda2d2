#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {

// Input injected by the host (or a test) before a frame; "this frame" flags clear after it.
// Pointer positions are in screen pixels, origin at the lower left.
class Input {
public:
    void PointerDown(Vec2 screenPos);
    void PointerMove(Vec2 screenPos);
    void PointerUp(Vec2 screenPos);
    void PressBack() { back_ = true; }
    void PressKey(const std::string& key);
    void ReleaseKey(const std::string& key);
    void SetScreenSize(int width, int height);

    Vec2 pointerPosition() const { return pointer_; }
    bool pointerDown() const { return down_; } // went down this frame
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }     // went up this frame
    bool backPressed() const { return back_; }
    bool KeyPressed(const std::string& key) const; // this frame
    bool KeyHeld(const std::string& key) const;
    bool KeyReleased(const std::string& key) const; // this frame
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    bool resized() const { return resized_; } // screen size changed this frame

    // Called by the runtime at the end of every frame.
    void EndFrame();

private:
    Vec2 pointer_{};
    bool down_ = false, held_ = false, up_ = false, back_ = false, resized_ = false;
    int width_ = 720, height_ = 1280;
    std::vector<std::string> pressed_; // this frame
    std::vector<std::string> held_keys_;
    std::vector<std::string> released_; // this frame
};

} // namespace plat
