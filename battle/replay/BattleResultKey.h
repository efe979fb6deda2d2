#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The per-role, per-type choice not to show the result screen again that day: the preference
// holds "show" or the server milliseconds of the tick.
class BattleResultKey {
public:
    // roleId + "#WinResult" / "#FailResult" + battle type.
    static std::string Key(bool win, int battleType);
    // Whether a stored value suppresses the screen at server time `serverMs`. Empty and "show"
    // are not active; anything that is not a decimal integer is not active either, and logged.
    static bool IsActive(std::string_view value, int64_t serverMs);
    // The stored key of the signed-in role at the current server time.
    static bool Active(bool win, int battleType);
};
