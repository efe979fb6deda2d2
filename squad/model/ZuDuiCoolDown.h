#pragma once
#include <cstdint>
#include <string>

// The squad's three 24-hour waits (leave, leader transfer, kick). The server sends the moment the
// action is allowed again; the model keeps it one day earlier, and every test adds the day back.
struct ZuDuiCoolDown {
    static constexpr int64_t kDay = 86400000;
    static constexpr const char* kCreate = "秒后才可以再次创建小队";
    static constexpr const char* kJoin = "秒后才可以再次加入小队";
    static constexpr const char* kKick = "秒后才可以再次踢人";

    static int64_t Stored(int64_t allowedFrom) { return allowedFrom - kDay; }
    // Allowed strictly after stored + one day; a stored 0 (never sent) never blocks.
    static bool Allowed(int64_t stored, int64_t now);
    // The wait as hours (mod 24), minutes and seconds, then the action's ending.
    static std::string Tip(int64_t stored, int64_t now, const char* ending);
};
