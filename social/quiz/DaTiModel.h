#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// The quiz event as the server last sent it (pd 1094): the window, the attempts, the score and
// the question being asked. Every message replaces the whole state.
class DaTiModel {
public:
    static constexpr int kPd = 1094;
    static constexpr const char* kHourScreen = "小时";
    static constexpr const char* kHourRanking = "时";

    // A missing or ill-typed key throws MessageError with the model unchanged.
    void Update(const nlohmann::json& msg);
    // Whether the server time lies strictly inside the event window.
    bool InWindow(int64_t now) const { return startTime < now && now < endTime; }
    // Whether score box k (1..5) has been claimed; false outside 1..5.
    bool Reward(int k) const { return k >= 1 && k <= 5 && reward[k - 1]; }

    // "1天01小时01分01秒", "1分01秒", "59秒": a duration in ms, rounded down to the second;
    // a negative duration reads "0秒".
    static std::string TimeText(int64_t ms, const std::string& hourWord);

    int32_t canDaTiTimes = 0;
    int32_t buyTimes = 0;
    int64_t totalTime = 0;
    int32_t jifen = 0;
    int32_t datiNum = 0;
    int32_t datiTrueNum = 0;
    int64_t answerStartime = 0; // 0: no question is open
    std::string content, answer1, answer2, answer3;
    bool reward[5] = {false, false, false, false, false};
    int64_t startTime = 0, endTime = 0;
};
