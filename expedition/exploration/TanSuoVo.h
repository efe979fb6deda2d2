#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// One exploration squad as the server last reported it. At home while `startTime` is 0.
struct TanSuoVo {
    static constexpr int64_t kRunMs = 43200000; // twelve hours

    int32_t id = 0;
    int64_t startTime = 0;
    int32_t zhanli = 0;
    std::vector<int32_t> heroIndexs;

    // Reads an "als" entry whole; false (the record untouched) when a key is missing or mistyped.
    bool Update(const nlohmann::json& entry);
    // Whether the squad is unlocked as the red dots judge it, by the idle stage alone (rebirth
    // is the exploration screen's own rule).
    bool ifOpen() const;
    static bool IfOpen(int32_t id, int guajiLevel);
    bool Away() const { return startTime != 0; }
    // Twelve hours reached at `now` (server milliseconds).
    bool Over(int64_t now) const { return Away() && now - startTime >= kRunMs; }
};
