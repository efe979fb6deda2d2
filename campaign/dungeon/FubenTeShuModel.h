#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The special dungeons' state (pd 1088): per type (1 jg, 2 wl, 3 sq) the highest difficulty
// cleared, the attempts left and the attempts bought today. A type counts once the idle level is
// above its threshold (80, 750, 1000) or after any rebirth.
class FubenTeShuModel {
public:
    static constexpr int kPd = 1088;

    void Update(const nlohmann::json& msg);

    int32_t getLevelByType(int type) const;
    int32_t getTimesByType(int type) const;
    int32_t getBuyTimesByType(int type) const;
    // The idle level above which a type counts.
    static int UnlockLevel(int type);
    static bool Unlocked(int type);
    int32_t getTodayTime() const;
    int32_t getLevel() const;
    // Some type has an attempt left and a cleared difficulty; no unlock test.
    bool CanSaoDang() const;

    int32_t jgLevel = 0, jgTimes = 0, buyjgTimes = 0;
    int32_t wlLevel = 0, wlTimes = 0, buywlTimes = 0;
    int32_t sqLevel = 0, sqTimes = 3, buysqTimes = 0;
};
