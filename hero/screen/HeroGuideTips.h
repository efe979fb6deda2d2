#pragma once
#include <functional>

namespace plat {
class GameObject;
}

// The tutorial's hint bubbles on the hero screen, reached through one seam: the tutorial fills
// the hooks when it lands; until then no hint ever shows.
class HeroGuideTips {
public:
    struct Hooks {
        // Shows or hides hint `id` under the screen by its own conditions; whether it shows.
        std::function<bool(plat::GameObject* screen, int id)> checkActive;
        // The player dismissed hint `id`.
        std::function<void(plat::GameObject* screen, int id)> clickTip;
        std::function<void(plat::GameObject* screen, int id)> hide;
        // Whether hint `id` under the screen shows now.
        std::function<bool(plat::GameObject* screen, int id)> shown;
        // Whether the opened-button list holds `id`.
        std::function<bool(int id)> opened;
    };
    static Hooks hooks;

    static bool CheckActive(plat::GameObject* screen, int id) { return hooks.checkActive && hooks.checkActive(screen, id); }
    static void ClickTip(plat::GameObject* screen, int id) {
        if (hooks.clickTip) hooks.clickTip(screen, id);
    }
    static void Hide(plat::GameObject* screen, int id) {
        if (hooks.hide) hooks.hide(screen, id);
    }
    static bool Shown(plat::GameObject* screen, int id) { return hooks.shown && hooks.shown(screen, id); }
    static bool Opened(int id) { return hooks.opened && hooks.opened(id); }
};
