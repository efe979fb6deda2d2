#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The daily dungeons' state (pd 1079): per type the highest difficulty cleared, the attempts
// left today and the attempts bought today, and the weekday code (1 Sunday: all open; 2 to 7:
// type code - 1 only; anything else: nothing).
class FubenHuoDongModel {
public:
    static constexpr int kPd = 1079;
    static constexpr int kTypeCount = 6;

    // Every field from the message; a message missing a key changes nothing (MessageError).
    void Update(const nlohmann::json& msg);

    int32_t GetLevelByType(int type) const;
    int32_t GetTimeByType(int type) const;
    int32_t GetBuyTimeByType(int type) const;
    // The attempts left, or the summed cleared difficulties, of what is open today.
    int32_t GetTodayTime() const;
    int32_t GetTodayLevel() const;
    // The type open today by the weekday code alone: 0 for every type, -1 for none.
    int OpenTypeByWeek() const;
    // Whether a type is open now (weekday code or the all-open window).
    bool IsOpen(int type) const;

    int32_t jinbiLevel = 0, jinbiTimes = 0, buyjinbiTimes = 0;
    int32_t expLevel = 0, expTimes = 0, buyexpTimes = 0;
    int32_t jibanLevel = 0, jibanTimes = 0, buyjibanTimes = 0;
    int32_t zuanshiLevel = 0, zuanshiTimes = 0, buyzuanshiTimes = 0;
    int32_t yaocaiLevel = 0, yaocaiTimes = 0, buyyaocaiTimes = 0;
    int32_t xuejingshiLevel = 0, xuejingshiTimes = 0, buyxuejingshiTimes = 0;
    int32_t week = 0;

private:
    // The weekday rule applied to one field per type (field(t) for t in 1..6).
    template <class F>
    int32_t Today(F field) const;
};
