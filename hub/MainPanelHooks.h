// Filled by shop/ (the word-collect event) and social/ (the chat) at registration: the main screen (hub/) turns in the words left and puts the chat strip into its holder, which stand above hub/.
#pragma once

#include "core/Hook.h"

namespace plat {
class GameObject;
}

// What the main screen asks of features above the hub; an empty hook does nothing.
struct MainPanelHooks {
    Hook<void()> sendJiZiGuiQi; // turns in the words left after the word-collect event
    // Puts the chat strip into its holder, above the bottom bar.
    Hook<plat::GameObject*(plat::GameObject* holder)> createChatPanel;

    static MainPanelHooks hooks;
};
