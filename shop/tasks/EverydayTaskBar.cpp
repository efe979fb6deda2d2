/*
 * Draws one task row and handles its buttons. Create copies the task, and Show looks up its static
 * row, fills the texts and picks which one of the three buttons is visible. A press goes to
 * BtnClick, which opens a screen through Go, opens the share panel or sends the claim. The reply
 * comes back through OnResult, and only a refusal is acted on there.
 */
#include "shop/tasks/EverydayTaskBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/activity/ActivityUi.h"
#include "shop/tasks/EveryDayTaskPacket.h"
#include "shop/tasks/TaskIcon.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// The main screen's pages a task's go button turns to.
constexpr int kForgePage = 5, kBattlePage = 2, kHeroPage = 3;

// The page travels as an int inside the event parameter; without an event centre the call does
// nothing.
void TurnPage(int page) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, EventParam(page));
}
} // namespace

void EverydayTaskBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("icon", icon);
    v.Field("txtDesc", txtDesc);
    v.Field("txtTime", txtTime);
    v.Field("txtNum", txtNum);
    v.Field("btnGo", btnGo);
    v.Field("btnShare", btnShare);
    v.Field("btnLingQu", btnLingQu);
}

void EverydayTaskBar::Start() {
    EndlessScrollerBar::Start();
    // The three buttons share one handler, which tells them apart by comparing the pressed object.
    for (const plat::Ref<plat::GameObject>* b : {&btnGo, &btnShare, &btnLingQu}) {
        if (plat::GameObject* go = b->Get())
            BindTap(this, go, "BtnClick", &EverydayTaskBar::BtnClick);
    }
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &EverydayTaskBar::OnResult));
}

void EverydayTaskBar::Create(const std::any& data) {
    // Data of another type leaves the previous task in place, and Show then draws that one again.
    if (const auto* task = std::any_cast<EveryDayTaskVo>(&data)) taskVo = *task;
    Show();
}

const char* EverydayTaskBar::RewardIcon(int32_t type) {
    switch (type) {
    case 1: return "jinbibi01";
    case 14: return "jingyan";
    case 3: return "rmb";
    case 19: return "xuejingshi";
    default: return nullptr;
    }
}

void EverydayTaskBar::Show() {
    PATCH_HOOK("EverydayTaskBar.Show", this);
    // Hidden before the row lookup, so the early return below cannot leave it showing.
    ScreenKit::Show(btnShare, false);
    const StaticDataPool* t = StaticDataPool::instance;
    staticVo = t && t->staticEveryDayTaskPool ? t->staticEveryDayTaskPool->GetStaticDataVo(taskVo.taskId) : nullptr;
    if (!staticVo) return; // the list gives no bar to a task without a row
    // Set first on purpose: ShowReward replaces this icon when the reward type has one of its own,
    // and otherwise leaves it.
    TaskIcon::Set(icon, staticVo->icon);
    ShowReward();
    ScreenKit::Text(txtDesc, staticVo->taskName);
    ScreenKit::Text(txtTime, std::to_string(taskVo.complateTimes) + "/" + std::to_string(staticVo->needTimes));
    const bool finished = taskVo.complateTimes >= staticVo->needTimes;
    // Finished wins over share, so task 10 shows the claim button once its target is reached. With
    // needTimes 3, a count of 1 shows share and 3 shows claim.
    const bool share = !finished && taskVo.taskId == kShareTask;
    ScreenKit::Show(btnGo, !finished && !share);
    ScreenKit::Show(btnShare, share);
    ScreenKit::Show(btnLingQu, finished);
    // A claim sent earlier from this row may have disabled the button, so each redraw enables it
    // again.
    ScreenKit::Clickable(btnLingQu.Get(), true);
}

// Only the first reward is shown. For \"3|0|50#1|0|200\" the first part is \"3|0|50\": type 3
// gives the icon \"rmb\" and the third field the count 50. The second field is not used.
void EverydayTaskBar::ShowReward() {
    const std::vector<std::string> rewards = plat::Split(staticVo->reward, "#");
    const std::string first = rewards.empty() ? std::string() : rewards.front();
    const std::vector<std::string> f = plat::Split(first, "|");
    int32_t type = 0;
    std::string count;
    try {
        // Too few fields join the same error path as numbers that std::stoi rejects, so a
        // malformed row is logged instead of ending the redraw.
        if (f.size() < 3) throw std::invalid_argument("fields");
        type = std::stoi(f[0]);
        count = std::to_string(std::stoi(f[2]));
    } catch (const std::exception&) {
        plat::Log::Error("EverydayTaskBar: task " + std::to_string(taskVo.taskId) + " reward \"" + first +
                         "\" does not read; the row's icon stays");
        return;
    }
    const char* name = RewardIcon(type);
    if (!name) {
        // An item or a hero: the row's own icon tells it. A reused row must not keep the count
        // of the task it showed before.
        ScreenKit::Text(txtNum, "");
        return;
    }
    TaskIcon::Set(icon, name);
    ScreenKit::Text(txtNum, count);
}

void EverydayTaskBar::BtnClick(plat::GameObject* button) {
    EndlessScrollerBar::BtnClick(button);
    // Go and the claim rely on staticVo, so a row without one ignores presses.
    if (!button || !staticVo) return;
    if (button == btnGo.Get()) return Go();
    if (button == btnShare.Get()) {
        ScreenKit::Open(PANEL_ID::SharePanel);
        return;
    }
    if (button != btnLingQu.Get()) return;
    ScreenKit::Sound("2_ReceiveTaskReward");
    EveryDayTaskPacket pkt(taskVo.taskId);
    ScreenKit::Send(pkt);
    // Stops a second claim while the first is unanswered. OnResult enables the button after a
    // refusal, and Show does so on the next redraw.
    ScreenKit::Clickable(button, false);
}

// Chooses by the row's templeteId, not by task id, so several tasks can lead to the same place; an
// unlisted value does nothing.
void EverydayTaskBar::Go() const {
    switch (staticVo->templeteId) {
    case 1:
    case 2: return TurnPage(kForgePage);
    case 3:
    case 9: return TurnPage(kBattlePage);
    case 4:
    case 5: return TurnPage(kHeroPage);
    case 6: ScreenKit::Open(PANEL_ID::HERO_TIQUJIBAN_Panel); return;
    case 7: ScreenKit::Open(PANEL_ID::LianZhiPanel); return;
    case 8: ScreenKit::Open(PANEL_ID::ShopPanel); return;
    default: return;
    }
}

void EverydayTaskBar::OnResult(const EventParam&) {
    if (ScreenKit::Refused(EveryDayTaskPacket::kPktId)) ScreenKit::Clickable(btnLingQu.Get(), true);
}
