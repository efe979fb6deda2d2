// Filled by app/ClientFeatures.cpp: the chat strip is the chat feature's screen, which a camp-war screen opens through this slot only.
#pragma once
#include <functional>

#include "core/Hook.h"

namespace plat {
class GameObject;
}

// What the live board needs of other features' screens; an empty slot leaves that part out.
struct ZhenYingZhanHuiZhanHooks {
    // The chat strip made under `holder`, started in `channel` (-1: the strip's own choice).
    Hook<void(plat::GameObject* holder, int channel)> createChatPanel;

    static ZhenYingZhanHuiZhanHooks hooks;
};
