/*
 * Gathers the host's input between frames into two kinds of state: events that EndFrame clears,
 * and positions, held keys and size that last until changed.
 */
#include "platform/runtime/Input.h"

#include <algorithm>

namespace plat {

void Input::PointerDown(Vec2 p) {
    pointer_ = p;
    down_ = true;
    held_ = true;
}

void Input::PointerMove(Vec2 p) { pointer_ = p; }

// A press and release within one frame leaves both down_ and up_ set while held_ is false.
void Input::PointerUp(Vec2 p) {
    pointer_ = p;
    up_ = true;
    held_ = false;
}

void Input::PressKey(const std::string& key) {
    pressed_.push_back(key);
    // A repeated press is an event again, but the key is held once.
    if (!KeyHeld(key)) held_keys_.push_back(key);
    if (key == "back" || key == "escape") back_ = true;
}

void Input::ReleaseKey(const std::string& key) {
    released_.push_back(key);
    held_keys_.erase(std::remove(held_keys_.begin(), held_keys_.end(), key), held_keys_.end());
}

void Input::SetScreenSize(int w, int h) {
    // Reporting the same size again does not raise resized_.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    resized_ = true;
}

bool Input::KeyPressed(const std::string& key) const {
    return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

bool Input::KeyReleased(const std::string& key) const {
    return std::find(released_.begin(), released_.end(), key) != released_.end();
}

bool Input::KeyHeld(const std::string& key) const {
    return std::find(held_keys_.begin(), held_keys_.end(), key) != held_keys_.end();
}

void Input::EndFrame() {
    down_ = up_ = back_ = resized_ = false;
    pressed_.clear();
    released_.clear();
}

} // namespace plat
