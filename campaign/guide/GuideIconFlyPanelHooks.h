// Filled by hub/ at registration: the guide's fly-in (campaign/) lands on the icon of the main screen's bottom tab, which stands above campaign/.
#pragma once

#include "core/Hook.h"

namespace plat {
class GameObject;
}

struct GuideIconFlyPanelHooks {
    // The icon of the main screen's bottom tab `tab` (from 1); none without the bar.
    Hook<plat::GameObject*(int tab)> tabIcon;

    static GuideIconFlyPanelHooks hooks;
};
