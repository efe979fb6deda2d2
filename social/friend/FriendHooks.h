// Filled by home/ at registration: the chat's player menu (social/) visits another player's home, which stands above social/.
#pragma once

#include "core/Hook.h"
#include <functional>
#include <string>

#include "platform/runtime/Object.h"

namespace plat {
class GameObject;
}

struct FriendHooks {
    // Visits another player's home by role name; the home opens only while `owner` (the screen
    // that asked) is still open when the answer comes.
    Hook<void(const std::string& name, const plat::Ref<plat::GameObject>& owner)> visitHome;

    static FriendHooks hooks;
};
