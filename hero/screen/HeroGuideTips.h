#pragma once

namespace plat {
class GameObject;
}

// The tutorial's hint bubbles on the hero screen: the tips under the screen by their ids, shown
// by their own rule (none shows until the tutorial has given the tips their rule).
class HeroGuideTips {
public:
    // Shows or hides hint `id` under the screen by its own conditions; whether it shows.
    static bool CheckActive(plat::GameObject* screen, int id);
    // The player dismissed hint `id`.
    static void ClickTip(plat::GameObject* screen, int id);
    static void Hide(plat::GameObject* screen, int id);
    // Whether hint `id` under the screen shows now.
    static bool Shown(plat::GameObject* screen, int id);
    // Whether the opened-button list holds `id`.
    static bool Opened(int id);
};
