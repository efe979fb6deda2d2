#include "battle/replay/BattleResultKey.h"

#include <charconv>

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"

std::string BattleResultKey::Key(bool win, int battleType) {
    const std::string role = DataPool::instance ? DataPool::instance->roleVo.roleId : std::string();
    return role + (win ? "#WinResult" : "#FailResult") + std::to_string(battleType);
}

bool BattleResultKey::IsActive(std::string_view value, int64_t serverMs) {
    if (value.empty() || value == "show") return false;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (ec != std::errc() || end != value.data() + value.size()) {
        plat::Log::Error("BattleResult: stored choice \"" + std::string(value) + "\" is not a time; the screen shows");
        return false;
    }
    // The day count of the tick's next day in UTC+8, as the calendar computes it (in single
    // precision, which pins a tick in the first hour of a UTC day to the day before).
    const MyDateTime tick(v / 1000 + 86400, 8);
    const int64_t until = int64_t(tick._totalDay) * 86400 - 68400;
    return serverMs / 1000 < until;
}

bool BattleResultKey::Active(bool win, int battleType) {
    const int64_t now = DataPool::ServerNow();
    return IsActive(localStorage::getItem(Key(win, battleType)), now);
}
