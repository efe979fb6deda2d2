/*
 * Shows one task in a list and sends a claim when a finished one is tapped. Create unpacks the
 * task and calls Show, which joins the task's progress with its table row; OnBtnClick decides
 * whether a claim may be sent.
 */
#include "minigame/run/FeiJiPauseBar.h"

#include <string>

#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiEveryDayTaskPacket.h"
#include "minigame/data/FeiJiTaskTool.h"
#include "minigame/data/FeiJiTaskVo.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

void FeiJiPauseBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("icon", icon);
    v.Field("txtDesc", txtDesc);
    v.Field("ylq", ylq);
    v.Field("progress", progress);
}

void FeiJiPauseBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* task = std::any_cast<std::shared_ptr<FeiJiTaskVo>>(&data);
    // Data of another type leaves no task, and then Show changes nothing and taps are ignored.
    taskVo = task ? *task : nullptr;
    Show();
}

int FeiJiPauseBar::ProgressWidth(int32_t param, int32_t targetNum) {
    // A ratio of 0.5 gives 185 of the 370 full width; fractions are cut off.
    return int(FeiJiTaskTool::Ratio(param, targetNum) * float(kFullWidth));
}

void FeiJiPauseBar::Show() {
    if (!bl || !taskVo) return;
    const StaticFeiJiEveryDayTaskVo* row = FeiJiTaskTool::Row(taskVo->taskId);
    if (!row) return;
    if (plat::UISprite* s = icon.Get()) {
        s->SetSpriteName(row->icon);
        s->MakePixelPerfect();
    }
    ScreenKit::Text(txtDesc, row->desc + "  (" + std::to_string(taskVo->param) + "/" + std::to_string(row->targetNum) + ")");
    ScreenKit::Show(ylq.Get() ? ylq->gameObject() : nullptr, false);
    if (plat::UISprite* s = progress.Get()) s->SetWidth(ProgressWidth(taskVo->param, row->targetNum));
}

void FeiJiPauseBar::BtnClick(plat::GameObject* goObj) { OnBtnClick(goObj); }

void FeiJiPauseBar::OnBtnClick(plat::GameObject* control) {
    Anniu();
    // A task whose reward is already taken is ignored silently, while an unfinished one gets a
    // tip.
    if (!control || control != gameObject() || !taskVo || taskVo->reward) return;
    if (!FeiJiTaskTool::Finished(*taskVo)) {
        ScreenKit::Tip("条件未达成");
        return;
    }
    FeiJiEveryDayTaskPacket pkt;
    pkt.id = taskVo->taskId;
    // Only the request goes out here; the task itself is not marked as rewarded.
    ScreenKit::Send(pkt);
}
