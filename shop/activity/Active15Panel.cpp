/*
 * Supplies the 15-day event's data to the shared event screen, which does the drawing and calls
 * these overrides. Progress and dates come from the current model, goal rows and boxes from the
 * static table. Either source may be absent: the lookups then give day 0, an empty text or an
 * empty list.
 */
#include "shop/activity/Active15Panel.h"

#include "core/MyDateTime.h"
#include "core/Opcodes.h"
#include "platform/widgets/UISprite.h"
#include "shop/activity/Active15Bar.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active15Packet.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/text/AITool.h"

namespace {
const StaticActive15Pool* Table() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticActive15Pool.get() : nullptr;
}
} // namespace

void Active15Panel::Fields(plat::FieldVisitor& v) {
    ActiveEventPanel::Fields(v);
    v.Field("selfProgressBar", selfProgressBar);
}

int Active15Panel::Pd() const { return Opcodes::RESPONSE_ACTIVE15; }

void Active15Panel::SendState() {
    Active15Packet pkt(0, Active15Packet::OPERATE_STATE);
    ScreenKit::Send(pkt);
}

int32_t Active15Panel::OverDay() const {
    const Active15Model* m = Active15Model::Current();
    return m ? m->OverDay() : 0;
}

// Days 5 to 10 slide the strip by one tab width each: day 5 gives 5 * 110 - 440 = 110, day 10
// gives 660. From day 11 it rests at 930, and before day 5 it is not moved.
std::optional<float> Active15Panel::StripOffset(int32_t day) const {
    if (day >= 5 && day <= 10) return float(day) * kTabWidth - 440;
    if (day > 10) return 930.0f;
    return std::nullopt;
}

std::string Active15Panel::DateText() const {
    const Active15Model* m = Active15Model::Current();
    if (!m) return {};
    // Both terms are brought to seconds before the sum: a start of 1000000 ms gives 1000 + 1555200
    // = 1556200. The 8 is the UTC+8 offset.
    const MyDateTime t(m->startTime / 1000 + Active15Model::kShowMs / 1000, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日 " +
           AITool::SetNumTo2Lenth(t.Hour()) + ":" + AITool::SetNumTo2Lenth(t._minute);
}

std::vector<const StaticActive15Vo*> Active15Panel::DayGoals(int32_t day) const {
    const StaticActive15Pool* t = Table();
    return t ? t->GetStaticDataArrayByDay(day) : std::vector<const StaticActive15Vo*>{};
}

std::vector<const StaticActive15Vo*> Active15Panel::BoxRows() const {
    const StaticActive15Pool* t = Table();
    return t ? t->GetStaticDataArrayByType(kBoxType) : std::vector<const StaticActive15Vo*>{};
}

// A missing model reaches `Of` as null, just like a goal that the model lacks.
std::optional<GoalRecord> Active15Panel::Record(int32_t id) const {
    const Active15Model* m = Active15Model::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

const char* Active15Panel::BarTemplate() const { return Active15Bar::kTemplate; }

plat::UISprite* Active15Panel::ProgressSprite() const { return selfProgressBar.Get(); }
