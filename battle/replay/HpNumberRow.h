#pragma once
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"

// Draws a number as a row of digit sprites: sprite k shows prefix + the k-th character (repeated
// `repeat` times), sprites past the text are hidden, and the row holder is moved left by 15 per
// character so the row stands centred on its view.
struct HpNumberRow {
    static constexpr float kHalfDigitWidth = 15;

    static void Draw(const std::string& text, const std::vector<plat::Ref<plat::UISprite>>& nums,
                     const std::string& spName, int repeat);
    static void Centre(plat::GameObject* ts, const std::string& text);
};
