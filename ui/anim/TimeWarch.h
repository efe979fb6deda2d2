#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
}

using EndTimeCallBack = CallFunction;

// Shows on a label the time left until a server time, rewritten every frame; at the end it
// calls back once and shows "00:00".
class TimeWarch : public plat::Component {
public:
    PLAT_COMPONENT(TimeWarch)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    // p_time: server time in milliseconds. Enables the countdown.
    void SetStartTime(int64_t p_time, EndTimeCallBack callBack, const std::string& lStr, const std::string& rStr);
    // The text for s whole seconds left (s >= 1); also sets hour, minute, second and the separators.
    std::string FormatLeft(int64_t s);

    plat::Ref<plat::UILabel> txt_time;
    int64_t endTime = 0;
    int second = 0;
    int minute = 0;
    int hour = 0;
    std::string printTime;  // before the seconds
    std::string printTime2; // before the minutes
    std::string stringEndTime;
    std::string leftAddString;
    std::string rightAddString;
    EndTimeCallBack callBack;
};
