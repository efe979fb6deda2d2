/*
 * Replaces the whole quiz state from one message, by way of a local object so that a failed read
 * changes nothing, and formats durations for display.
 */
#include "social/quiz/DaTiModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void DaTiModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    DaTiModel next;
    next.canDaTiTimes = r.Int32("canDaTiTimes");
    next.buyTimes = r.Int32("buyTimes");
    next.totalTime = r.Int64("totalTime");
    next.jifen = r.Int32("jifen");
    next.datiNum = r.Int32("datiNum");
    next.datiTrueNum = r.Int32("datiTrueNum");
    next.answerStartime = r.Int64("answerStartime");
    next.content = r.String("content");
    next.answer1 = r.String("answer1");
    next.answer2 = r.String("answer2");
    next.answer3 = r.String("answer3");
    // Keys count from 1 and the array from 0, so "reward1" fills index 0.
    for (int k = 0; k < 5; ++k) next.reward[k] = r.Bool("reward" + std::to_string(k + 1));
    next.startTime = r.Int64("startTime");
    next.endTime = r.Int64("endTime");
    *this = next;
}

std::string DaTiModel::TimeText(int64_t ms, const std::string& hourWord) {
    const int64_t s = ms > 0 ? ms / 1000 : 0;
    // For 90061000 ms, s is 90061, which splits into 1 day, 1 hour, 1 minute and 1 second.
    const int64_t d = s / 86400, h = s / 3600 % 24, m = s / 60 % 60, c = s % 60;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // The largest unit that is not zero leads without padding, and zeros after it are kept:
    // 3605000 ms reads "1小时00分05秒" with the screen's hour word.
    if (d != 0) return std::to_string(d) + "天" + two(h) + hourWord + two(m) + "分" + two(c) + "秒";
    if (h != 0) return std::to_string(h) + hourWord + two(m) + "分" + two(c) + "秒";
    if (m != 0) return std::to_string(m) + "分" + two(c) + "秒";
    return std::to_string(c) + "秒";
}
