// Filled by squad/ and pvp/ at registration (the player menu by social/friend): the chat (social/) reads the player's squad and the plane war's window, which stand above social/.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"

#include "platform/runtime/Math.h"

struct ChatVo;

// The player's squad as the chat reads it; id -1 is no squad.
struct SquadView {
    int32_t id = -1;
    std::string name;
    std::string leader;
    std::vector<std::string> members; // role names, in the squad's order
};

// What the chat reads of the squads and the plane war, and opens of the friends. Empty slots read as no squad and a closed plane war.
struct ChatHooks {
    Hook<SquadView()> squad;
    // An invite link's tap: the squads check and confirm the application themselves.
    Hook<void(int32_t squadId, const std::string& squadName)> requestSquadIn;
    // The plane war's camp-tag window at this server time.
    Hook<bool(int64_t serverTime)> planeWarOpen;
    // The player menu of a sender's head, at the head's world position.
    Hook<void(const std::shared_ptr<ChatVo>& vo, plat::Vec3 at)> openPlayerMenu;

    static ChatHooks hooks;
    static SquadView Squad() { return hooks.squad ? hooks.squad() : SquadView{}; }
};
