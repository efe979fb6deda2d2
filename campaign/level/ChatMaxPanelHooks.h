// Filled by social/ at registration: the full-size chat (campaign/) puts the chat strip, which stands above campaign/, into its holder.
#pragma once

#include "core/Hook.h"

namespace plat {
class GameObject;
}

// The chat layer puts its strip into the holder and stretches it between the screen's two
// anchors (the top one under the resource bar, the bottom one under the buttons).
struct ChatMaxPanelHooks {
    Hook<plat::GameObject*(plat::GameObject* holder, plat::GameObject* topPoint, plat::GameObject* btmPoint)> createChatPanel;

    static ChatMaxPanelHooks hooks;
};
