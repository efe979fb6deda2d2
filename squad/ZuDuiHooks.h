#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Hook.h"

namespace plat {
class GameObject;
}

// What the squad screens read of the chat, friends and quiz, which are not built yet, and of the
// account screens they open by id. Each slot is filled by its owner when it registers; an empty
// slot is logged and does nothing, so every squad screen still opens without them.
struct ZuDuiHooks {
    struct Friend {
        std::string roleId, name;
        int32_t level = 0, zhuansheng = 0;
        bool online = false;
    };
    // The chat view inside the adventure screen's drawer; its message field, channel and send
    // buttons call `expand` (and go on with their own work).
    Hook<void(plat::GameObject* drawer, std::function<void()> expand)> createChatPanel;
    // A chat request: channel, text, receiver name (empty unless private).
    Hook<void(int32_t chanel, const std::string& msg, const std::string& target)> sendChat;
    // The game time of the player's last chat message.
    Hook<double()> lastSpeakTime;
    // The chat-unlock quiz still to be taken (not passed, attempts left).
    Hook<bool()> quizPending;
    // A friend request (2 add, 9 block) naming another role.
    Hook<void(int32_t operate, const std::string& roleId)> sendFriend;
    // The friends in the friend list's order, and the friend limit.
    Hook<std::vector<Friend>()> friends;
    Hook<int32_t()> maxFriend;
    // The guest-binding screen (1091) opened for the platform user id.
    Hook<void(const std::string& platUserId)> openVisitorBinding;

    static ZuDuiHooks hooks;
};
