/*
 * Each Update turns the gap between endTime and the server clock into whole seconds, formats it
 * and writes it to the label between the two added strings. SetStartTime only stores its values
 * and enables the component.
 */
#include "ui/anim/TimeWarch.h"

#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"

void TimeWarch::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txt_time", txt_time);
    v.Field("leftAddString", leftAddString);
    v.Field("rightAddString", rightAddString);
}

void TimeWarch::SetStartTime(int64_t p_time, EndTimeCallBack cb, const std::string& lStr, const std::string& rStr) {
    SetEnabled(true);
    endTime = p_time;
    callBack = std::move(cb);
    leftAddString = lStr;
    rightAddString = rStr;
}

std::string TimeWarch::FormatLeft(int64_t s) {
    hour = int(s / 3600);
    minute = int(s % 3600 / 60);
    second = int(s % 60);
    printTime = second >= 10 ? ":" : ":0";
    printTime2 = s % 3600 >= 600 ? ":" : ":0";
    const std::string rest = printTime2 + std::to_string(minute) + printTime + std::to_string(second);
    if (s < 36000) return "0" + std::to_string(hour) + rest;
    if (s < 86400) return std::to_string(hour) + rest;
    // hour holds the total, so 90061 seconds set it to 25 and give "1天1:01:01"; 3661 seconds give
    // "01:01:01" above.
    return std::to_string(s / 86400) + "天" + std::to_string(hour % 24) + rest;
}

void TimeWarch::Update() {
    const int64_t now = DataPool::ServerNow();
    // Division drops the fraction: 1999 ms left shows one second, and 999 ms already counts as the
    // end.
    const int64_t s = (endTime - now) / 1000;
    plat::UILabel* label = txt_time.Get();
    if (s < 1) {
        if (callBack) {
            // Moved out and cleared before the call, so a callback that starts a new countdown
            // keeps the callback it sets.
            EndTimeCallBack done = std::move(callBack);
            callBack = {};
            done();
        }
        if (label) label->SetText("00:00");
        return;
    }
    stringEndTime = FormatLeft(s);
    if (label) label->SetText(leftAddString + stringEndTime + rightAddString);
}
