#pragma once
// Filled by the host, the talents and the hub at start-up: the campaign screens read the bag, talents, rebirth, red dots and recruitment above campaign/.
#include <cstdint>
#include <functional>
#include <string>

// What the campaign screens read of the features above the campaign layer (bag, talents,
// rebirth, returning-player bonus, red dots, payment, events, tutorial tips). The host fills them
// at start-up; an empty one reads as 0 / false / nothing.
struct GameLevelHooks {
    std::function<int()> zhuanshen;          // rebirth count
    std::function<int(int32_t templateId)> itemNum; // the bag's count of an item
    std::function<int()> laoQuAddExp;        // returning-player bonus switch (1 or more: on)
    std::function<int()> guajijinbi;         // talent: flat idle gold per hour
    std::function<float()> guajijinbiPercent; // talent: idle gold percent
    std::function<int()> guajiexp;           // talent: flat idle experience per hour
    // The red-dot flags of the buttons: "blYouXiang", "blLianZhi", "blShouChong",
    // "blXinShouJingYan", "blActive15".
    std::function<bool(const std::string& flag)> redPoint;
    std::function<int64_t()> active15StartTime; // -1: no 15-day event
    std::function<bool()> rewardShouChong;      // the first-recharge reward was claimed
    // Holds the first-hero pop-ups until the boss record's replay ends (recruitment owns them).
    std::function<void()> holdNewHeroPopups;

    static GameLevelHooks hooks;

    static int ZhuanShen() { return hooks.zhuanshen ? hooks.zhuanshen() : 0; }
    static bool RedPoint(const std::string& flag) { return hooks.redPoint && hooks.redPoint(flag); }
};
