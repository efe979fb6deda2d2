#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "shop/activity/Active15Vo.h"

struct StaticJiZiDuiHuanVo;

// The word-collect event's state (pd 1128): task progress, the event day and how often each
// exchange row was used. The player-data root keeps one for its whole life and puts it back to
// this constructed state on every reset, so a new login never sees the last player's words.
class JiZiModel {
public:
    static constexpr int kPd = 1128;
    static constexpr int32_t kLastDay = 7;

    // Replaces the tasks and the exchange counts as a whole; a key that is missing or mistyped
    // is logged and keeps its old value (a missing list empties it). Tips use the day received.
    void Update(const nlohmann::json& msg);
    // The day the screens show, at most 7; `nowDay` keeps the server's count.
    int32_t OverDay() const { return nowDay < kLastDay + 1 ? nowDay : kLastDay; }
    const Active15Vo* GetActive(int32_t id) const;
    // Reads the exchange hint of today from the preference store.
    void GetDuiHuanTip();
    // Exchanges left on the row: its limit minus the times used.
    int32_t Remaining(const StaticJiZiDuiHuanVo& row) const;
    // Preference key of the exchange hint: login name, server id, "jiziduihuanTip".
    static std::string DuiHuanTipKey();
    static JiZiModel* Current();

    std::vector<Active15Vo> cells;
    int64_t startTime = 0;
    int32_t nowDay = 1;
    std::vector<int32_t> jiziIds;
    std::vector<int32_t> jiziTimes;
    bool duihuanTip = false;
    bool firstInit = true;
    std::string huishouItemStr;
};
