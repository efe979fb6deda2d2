/*
 * Feeds the word event's data to ActiveEventPanel through its overrides. The model gives the day
 * and the progress records, the static task table gives the rows, and the activity window gives
 * the end time. Each source is looked up at the call, and a missing one yields a default such as
 * day 1 or an empty list.
 */
#include "shop/activity/jizi/JiZiTaskPanel.h"

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "platform/widgets/UISprite.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/activity/jizi/JiZiBar.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/text/AITool.h"

namespace {
// 18 × 86400000 = 1555200000 ms.
constexpr int64_t kFallbackMs = 1555200000; // 18 days, while no window is known

const StaticActive15Pool* Table() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticJiZiTaskPool.get() : nullptr;
}
} // namespace

void JiZiTaskPanel::Fields(plat::FieldVisitor& v) {
    ActiveEventPanel::Fields(v);
    v.Field("selfProgressBar", selfProgressBar);
}

int JiZiTaskPanel::Pd() const { return JiZiModel::kPd; }

void JiZiTaskPanel::SendState() {
    // Id 0 asks for the state; the same operation with a task's id is the claim that FillJiZiHooks
    // sets up.
    JiZiPacket pkt(JiZiPacket::TASK, 0);
    ScreenKit::Send(pkt);
}

int32_t JiZiTaskPanel::OverDay() const {
    const JiZiModel* m = JiZiModel::Current();
    // The model caps the day, so a server count of 9 comes back as 7. Without a model the panel
    // stays on day 1.
    return m ? m->OverDay() : 1;
}

std::string JiZiTaskPanel::EndText(int64_t windowEndMs, int64_t startMs) {
    // An end of 0 or below counts as unknown, which is why DateText can pass 0 when it finds no
    // window.
    const int64_t ms = windowEndMs > 0 ? windowEndMs : startMs + kFallbackMs;
    const MyDateTime t(ms / 1000, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日 " +
           AITool::SetNumTo2Lenth(t.Hour()) + ":" + AITool::SetNumTo2Lenth(t._minute);
}

std::string JiZiTaskPanel::DateText() const {
    const DataPool* p = DataPool::instance;
    const ActiveXueJingModel* w = p ? p->activeXueJingModel.get() : nullptr;
    const JiZiModel* m = JiZiModel::Current();
    // No day is taken off here, unlike in JiZiPanel::PeriodText: an end at the midnight that opens
    // 8 January reads 8 January on this label and 7 January on the entry screen.
    return EndText(w ? w->jiziEndTime : 0, m ? m->startTime : 0);
}

std::vector<const StaticActive15Vo*> JiZiTaskPanel::DayGoals(int32_t day) const {
    const StaticActive15Pool* t = Table();
    return t ? t->GetStaticDataArrayByDay(day) : std::vector<const StaticActive15Vo*>{};
}

std::vector<const StaticActive15Vo*> JiZiTaskPanel::BoxRows() const {
    const StaticActive15Pool* t = Table();
    return t ? t->GetStaticDataArrayByType(kBoxType) : std::vector<const StaticActive15Vo*>{};
}

std::optional<GoalRecord> JiZiTaskPanel::Record(int32_t id) const {
    const JiZiModel* m = JiZiModel::Current();
    // GetActive gives null for a task without a record, and GoalRecord::Of receives that null as
    // it is.
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

const char* JiZiTaskPanel::BarTemplate() const { return JiZiBar::kTemplate; }

plat::UISprite* JiZiTaskPanel::ProgressSprite() const { return selfProgressBar.Get(); }
