#pragma once
#include <cstdint>
#include <string>

// One refining slot as the server sent it; `tip` is the main screen's finished mark.
struct LianZhiVo {
    int32_t id = 0;
    int32_t itemId = 0; // material refining here, 0 empty
    int32_t exp = 0;
    int64_t startTime = 0; // server ms
    bool tip = false;
    int32_t num = 0;

    static constexpr int64_t kUnitSeconds = 7200;
    static constexpr int32_t kMaxNum = 6;
    // More of the same material joins a batch only this long after its start.
    static constexpr int64_t kJoinMs = 599999;

    // Seconds left at `now`, truncated toward zero; negative once finished.
    int64_t Remain(int64_t now) const;
    // Fill of the progress bar: 1 at the start, 0 when finished.
    float Fill(int64_t now) const;
    // "HH:MM:SS" of the time left, never below zero.
    static std::string Clock(int64_t remain);
};
