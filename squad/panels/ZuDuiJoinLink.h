#pragma once
#include <cstdint>
#include <string>

// A tap on a squad invitation in the chat: apply to that squad, unless the leave cooldown runs,
// the player has one, or three applications are pending (told in that order). The chat calls it through its slot and
// names the link's squad, which the confirmation then names (another player's text, as typed).
struct ZuDuiJoinLink {
    static void RequestIn(int32_t squadId, const std::string& squadName = {});
};
