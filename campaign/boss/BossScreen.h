#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

struct BattleHero;
class BossMeInfo;
struct StaticHeroVo;
class SpineHeroView;
namespace plat {
class UISprite;
}

// What the three boss screens share: the HP figures and their refresh, the box, the countdown
// text and the panels their buttons open.
class BossScreen {
public:
    // How often an open boss screen asks for the boss's HP anew.
    static constexpr int64_t kRefreshMs = 30001;

    // nowHp / full in single precision, clamped to 0..1; 0 for a full figure of 0 or less.
    static float Fill(int64_t nowHp, int64_t full);
    // The whole percent of HP left, by integer arithmetic, with "%"; "0%" for a full figure of 0.
    static std::string Percent(int64_t nowHp, int64_t full);
    // "D日HH时MM分SS秒" for a count of seconds (negative counts as 0).
    static std::string Countdown(int64_t seconds);
    // A reward string with every count doubled, each entry followed by "#".
    static std::string Doubled(const std::string& rewards);
    // The box image and its glow: black once claimed; glowing once three challenges are made.
    static void ShowBox(const BossMeInfo& me, plat::UISprite* imgBox, plat::GameObject* eftTrans);
    // The box button: "今日已领取" once claimed, `claim` once three challenges are made, else the
    // preview of the row's low rewards, doubled while double rewards are on where `doubles`.
    static void ClickBox(const BossMeInfo& me, const struct StaticBossBattleVo* row, bool doubles,
                         const std::function<void()>& claim);
    // The damage statistics (panel 2002) of the player's heroes in this mode.
    static void OpenDamage(const BossMeInfo& me, const std::string& mode);
    // The reward box preview (panel 1011).
    static void OpenBoxPreview(const std::string& rewards);
    // The boss detail popup (panel 262) on a row; `hideRule` hides its rules button.
    static void OpenInfo(const struct StaticBossBattleVo* row, bool hideRule);
    // The line-up editor (panel 365) on a system id.
    static void OpenBuZhen(int sysId);
    static const StaticHeroVo* Hero(int32_t templateId);
    // A skeleton view of a hero under `parent` (emptied first) at position zero, scale one.
    static SpineHeroView* MakeView(plat::GameObject* parent, int32_t templateId, int renderQ);
    // Whether kRefreshMs have passed since `lastUpdate`, which then moves to now.
    static bool RefreshDue(int64_t& lastUpdate);
};
