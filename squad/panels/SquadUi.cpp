/*
 * Common steps of the squad screens: sending a chat line, formatting server times, finding hero
 * rows and checking typed numbers.
 */
#include "squad/panels/SquadUi.h"

#include <chrono>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "social/chat/ChatPacket.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"

void SquadUi::SendChat(int32_t chanel, const std::string& msg, const std::string& target) {
    ChatPacket packet;
    packet.chanel = chanel;
    packet.msg = msg;
    packet.targetRoleName = target;
    ScreenKit::Send(packet);
}

std::string SquadUi::Date(int64_t ms, const std::string& between, bool pad) {
    using namespace std::chrono;
    // The time is shifted by eight hours and then read as if it were UTC, which makes the result
    // independent of the device's time zone. A value of 0 gives 1970年1月1日 and, padded, 08:00.
    const sys_time<milliseconds> t{milliseconds(ms) + hours(8)};
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> clock{t - day};
    // Affects hour and minute only: five past nine is 09:05 padded and 9:5 otherwise.
    auto two = [pad](int64_t n) { return (pad && n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(int(ymd.year())) + "年" + std::to_string(unsigned(ymd.month())) + "月" +
           std::to_string(unsigned(ymd.day())) + "日" + between + two(clock.hours().count()) + ":" +
           two(clock.minutes().count());
}

const StaticHeroVo* SquadUi::HeroRow(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

bool SquadUi::Number(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so "12a" uses 2 of 3 and is refused.
        // By then out already holds 12; rely on it only after true.
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}
