#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>

#include "platform/runtime/Object.h"

// The windows of the timed activities (pd 1084), in 64-bit server milliseconds. A window is open
// while its start < now < its end; a window left at 0 never opens. Nine of them are the
// double-reward windows that `DoubleSystem` tests by feature type. An object, so that a script
// that takes over its operations gets it as a handle.
class ActiveXueJingModel : public plat::Object {
public:

    // What the first message of a fresh model starts beyond this folder: the word-collect
    // event's state request (filled by that event's registration; empty, nothing).
    static std::function<void()> sendJiZiStart;

    // Each key of "startTime", "endTime", "a".."v" that is missing or not an integer keeps its
    // old value and is logged; "w"/"x" are read only with "w", "y"/"z" only with "y".
    void Update(const nlohmann::json& msg);
    void SendStartPkt();
    // Whether the double-reward window of `type` (0..8) is open; -1: any of them.
    bool DoubleSystem(int type) const;
    // The window test on the server clock.
    static bool IsOpen(int64_t start, int64_t end);

    int64_t startTime = 0, endTime = 0;
    int64_t meirifubenStartTime = 0, meirifubenEndTime = 0;
    int64_t teshufubenStartTime = 0, teshufubenEndTime = 0;
    int64_t wujingfubenStartTime = 0, wujingfubenEndTime = 0;
    int64_t laxiangfubenStartTime = 0, laxiangfubenEndTime = 0;
    int64_t jjcStartTime = 0, jjcEndTime = 0;
    int64_t xuezhanjjcStartTime = 0, xuezhanjjcEndTime = 0;
    int64_t zhuxianfubenStartTime = 0, zhuxianfubenEndTime = 0;
    int64_t tansuoStartTime = 0, tansuoEndTime = 0;
    int64_t bosszhanStartTime = 0, bosszhanEndTime = 0;
    int64_t xiaoyouxiStartTime = 0, xiaoyouxiEndTime = 0;
    int64_t fubenOpenStartTime = 0, fubenOpenEndTime = 0;
    int64_t jiziStartTime = 0, jiziEndTime = 0;
    int64_t shuangmianBossStartTime = 0, shuangmianBossEndTime = 0;
    bool firstInit = true;
};
