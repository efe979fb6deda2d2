/*
 * Supplies the 7-day event's data to the shared event screen. The number of tabs is read from the
 * static table before the base starts, and both tab visibility and strip scrolling depend on it.
 * Table rows travel through the base as their base type and are turned back into 7-day rows when
 * handed to the list.
 */
#include "shop/activity/Active7Panel.h"

#include <cstdint>

#include "platform/widgets/UISprite.h"
#include "shop/activity/Active7Bar.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/Active7Packet.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticActive7Pool.h"
#include "startup/config/StaticDataPool.h"

namespace {

const StaticActive7Pool* Table() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticActive7Pool.get() : nullptr;
}

// A vector of derived pointers does not convert to a vector of base pointers, so each pointer is
// converted in turn. The rows themselves are not copied.
std::vector<const StaticActive15Vo*> Rows(const std::vector<const StaticActive7Vo*>& rows) {
    return {rows.begin(), rows.end()};
}

} // namespace

void Active7Panel::Fields(plat::FieldVisitor& v) {
    ActiveEventPanel::Fields(v);
    v.Field("progress", progress);
}

void Active7Panel::Start() {
    // Must precede the base Start, which asks TabShown for every tab: a count of 7 shows positions
    // 0 to 6, a count of 0 none.
    activeType = Active7Model::DayCount();
    ActiveEventPanel::Start();
}

int Active7Panel::Pd() const { return Active7Model::kPd; }

void Active7Panel::SendState() {
    Active7Packet pkt(0, Active7Packet::OPERATE_STATE);
    ScreenKit::Send(pkt);
}

int32_t Active7Panel::OverDay() const {
    const Active7Model* m = Active7Model::Current();
    return m ? m->OverDay() : 0;
}

// Centres the current day once past day 4; near the end the strip rests at its last tab. The
// offsets are those of a 15-tab strip: kept within this strip's tabs, a week's never moves.
std::optional<float> Active7Panel::StripOffset(int32_t day) const {
    // With 15 tabs, day 5 gives 110 and day 10 gives 660 before clamping, and day 11 onwards takes
    // 930. With 7 tabs the first test can never hold, and days from 3 on take the second.
    const int32_t n = activeType;
    if (day > 4 && day < n - 4) return ClampStrip(float(day) * kTabWidth - 440, size_t(n), kTabStep);
    if (day >= n - 4) return ClampStrip(930, size_t(n), kTabStep);
    return std::nullopt;
}

// An end time within one day of the smallest int64 is used as it is, because subtracting a day
// would overflow.
std::string Active7Panel::DateText() const {
    const Active7Model* m = Active7Model::Current();
    if (!m) return {};
    // The end is the instant after the last day: the label names the day before it.
    const int64_t lastDay = m->endTime > INT64_MIN + Active7Model::kDayMs ? m->endTime - Active7Model::kDayMs : m->endTime;
    return CalendarDate(m->startTime) + "-" + CalendarDate(lastDay);
}

std::vector<const StaticActive15Vo*> Active7Panel::DayGoals(int32_t day) const {
    const StaticActive7Pool* t = Table();
    return t ? Rows(t->GetStaticDataArrayByDay(day)) : std::vector<const StaticActive15Vo*>{};
}

std::vector<const StaticActive15Vo*> Active7Panel::BoxRows() const {
    const StaticActive7Pool* t = Table();
    return t ? Rows(t->GetStaticDataArrayByType(kBoxType)) : std::vector<const StaticActive15Vo*>{};
}

std::optional<GoalRecord> Active7Panel::Record(int32_t id) const {
    const Active7Model* m = Active7Model::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

const char* Active7Panel::BarTemplate() const { return Active7Bar::kTemplate; }

// std::any matches the exact type only, so the row is stored as the 7-day pointer. The cast holds
// because this panel's rows all come from the 7-day table through Rows.
std::any Active7Panel::RowData(const StaticActive15Vo* row) const {
    return static_cast<const StaticActive7Vo*>(row);
}

plat::UISprite* Active7Panel::ProgressSprite() const { return progress.Get(); }
