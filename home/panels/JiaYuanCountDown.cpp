/*
 * Runs one countdown of the home screen, whose type selects the end time it follows. Start and
 * each home message go through ShowView, which recomputes endTime and shows or hides the
 * container. Update then rewrites the label until the server clock passes the end and Stop hides
 * it. kNone, the largest int64, means nothing to show and is also the starting value of the
 * minimum searches.
 */
#include "home/panels/JiaYuanCountDown.h"

#include <algorithm>
#include <string>

#include "core/SaturatingAdd.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

namespace {
constexpr int64_t kDay = 86'400'000;
constexpr int64_t kUtc8 = 8 * 3'600'000;
} // namespace

void JiaYuanCountDown::Fields(plat::FieldVisitor& v) {
    v.Field("container", container);
    v.Field("txtCountDown", txtCountDown);
    v.Field("imgIcon", imgIcon);
    v.Field("type", type);
}

void JiaYuanCountDown::OnCreated() { listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanCountDown::ShowView)); }

void JiaYuanCountDown::Start() { ShowView(); }

void JiaYuanCountDown::OnDestroyed() { listeners_.RemoveAll(); }

int64_t JiaYuanCountDown::NextMidnight(int64_t now) {
    const int64_t local = now + kUtc8;
    // Rounds down for negative times too: plain division would put local -1 into day 0, while (-1
    // - kDay + 1) / kDay gives -1.
    const int64_t day = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    // For now = 0, local is 28,800,000 and day 0, so the result is 57,600,000: 16:00 UTC, which is
    // midnight in UTC+8.
    return (day + 1) * kDay - kUtc8;
}

int64_t JiaYuanCountDown::EndTime(int type, const JiaYuanModel& own, int64_t now) {
    int64_t end = kNone;
    switch (type) {
    case 1:
        // Looks for the earliest end among the partners in the main house. A plain sum could
        // overflow for a huge start time.
        for (const HuoBanVo& h : own.hbList)
            if (h.buildType == HuoBanVo::kZhuWu) end = std::min(end, SaturatingAdd(h.startTime, kHalfDay));
        break;
    case 2:
        // A bred, unplanted field holds the largest value and so never wins.
        for (int64_t t : own.ntEndTimes)
            if (t != 0) end = std::min(end, t);
        break;
    case 3:
        if (!own.feiqiuRoleId.empty() && own.feiqiuHp == 0) end = NextMidnight(now);
        break;
    case 4:
        if (own.chongwuTime > 0) end = NextMidnight(now);
        break;
    default: break;
    }
    // The earliest end decides alone: with ends at 500 and 900 and now at 600 the result is kNone,
    // not 900.
    if ((type == 1 || type == 2) && end != kNone && end < now) end = kNone;
    return end;
}

std::string JiaYuanCountDown::Text(int32_t seconds) {
    // Hours wrap at a day: 90,000 seconds is 25 hours and shows as "1:00:00".
    return std::to_string(seconds / 3600 % 24) + ":" + AITool::SetNumTo2Lenth(seconds % 3600 / 60) + ":" +
           AITool::SetNumTo2Lenth(seconds % 60);
}

void JiaYuanCountDown::ShowView(const EventParam&) {
    static const char* const icons[] = {"", "zhuchengicon", "nongtianicon", "fengbeiicon", "chongwuicon"};
    endTime = kNone;
    if (type >= 1 && type <= 4)
        if (plat::UISprite* s = imgIcon.Get()) {
            s->SetSpriteName(icons[type]);
            s->MakePixelPerfect();
        }
    if (const JiaYuanModel* own = JiaYuanModel::Own()) endTime = EndTime(type, *own, DataPool::ServerNow());
    ifUpdate = endTime != kNone;
    ScreenKit::Show(container, ifUpdate);
    // Draws at once, so the shown container does not keep an old text until the next frame.
    if (ifUpdate) Update();
}

void JiaYuanCountDown::Stop() {
    ifUpdate = false;
    endTime = kNone;
    ScreenKit::Show(container, false);
}

void JiaYuanCountDown::Update() {
    if (!ifUpdate) return;
    const int64_t now = DataPool::ServerNow();
    // The end itself still counts: at now == endTime the label reads "0:00:00", and it hides after
    // that. Below, both times are cut to seconds before subtracting, so an end of 10,000 at now
    // 9,999 shows 1 second.
    if (now > endTime) return Stop();
    // An end years away holds at the last second an int counts rather than wrapping negative.
    time = int32_t(std::min<int64_t>(endTime / 1000 - now / 1000, INT32_MAX));
    ScreenKit::Text(txtCountDown, Text(time));
}
