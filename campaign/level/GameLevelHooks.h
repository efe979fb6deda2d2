// Filled by hub/, herocraft/ and shop/ at registration: the campaign screens (campaign/) read the bag, the red dots, talents, rebirth, recruitment's pop-ups and the shop's events, all above campaign/.
#pragma once

#include "core/Hook.h"
#include <cstdint>
#include <functional>
#include <string>

// What the campaign screens read of the features above the campaign layer (bag, talents,
// rebirth, returning-player bonus, red dots, payment, events, tutorial tips). Those features fill
// them at registration; an empty one reads as 0 / false / nothing.
struct GameLevelHooks {
    Hook<int()> zhuanshen;          // rebirth count
    Hook<int(int32_t templateId)> itemNum; // the bag's count of an item
    Hook<int()> laoQuAddExp;        // returning-player bonus switch (1 or more: on)
    Hook<int()> guajijinbi;         // talent: flat idle gold per hour
    Hook<float()> guajijinbiPercent; // talent: idle gold percent
    Hook<int()> guajiexp;           // talent: flat idle experience per hour
    // The red-dot flags of the buttons: "blYouXiang", "blLianZhi", "blShouChong",
    // "blXinShouJingYan", "blActive15".
    Hook<bool(const std::string& flag)> redPoint;
    Hook<int64_t()> active15StartTime; // -1: no 15-day event
    Hook<bool()> rewardShouChong;      // the first-recharge reward was claimed
    // Holds the first-hero pop-ups until the boss record's replay ends (recruitment owns them).
    Hook<void()> holdNewHeroPopups;

    static GameLevelHooks hooks;

    static int ZhuanShen() { return hooks.zhuanshen ? hooks.zhuanshen() : 0; }
    static bool RedPoint(const std::string& flag) { return hooks.redPoint && hooks.redPoint(flag); }
};
