/*
 * Draws one daily task with its progress, rewards and claim state, and sends the claim when the
 * button is tapped. Create supplies the task and Start prepares the widgets; both end in Show,
 * which draws only once both have happened, so their order does not matter. A claim changes
 * nothing locally: the bar looks different only when it is drawn again with updated task data.
 */
#include "minigame/panels/FeiJiEveryDayTaskBar.h"

#include <string>

#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiEveryDayTaskPacket.h"
#include "minigame/data/FeiJiTaskTool.h"
#include "minigame/data/FeiJiTaskVo.h"
#include "minigame/panels/FeiJiEveryDayTaskPanel.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

void FeiJiEveryDayTaskBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("spriteProgress", spriteProgress);
    v.Field("btnLingQu", btnLingQu);
    v.Field("ylq", ylq);
    v.Field("drops", drops);
}

void FeiJiEveryDayTaskBar::Start() {
    EndlessScrollerBar::Start();
    // Set before the Show below, which returns at once while this is false.
    bl = true;
    if (plat::UISprite* s = spriteProgress.Get()) s->SetType(plat::SpriteType::Filled);
    if (plat::GameObject* b = btnLingQu.Get()) {
        BindTap(this, b, "OnBtnClick", &FeiJiEveryDayTaskBar::OnBtnClick);
    }
    Show();
}

void FeiJiEveryDayTaskBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* task = std::any_cast<std::shared_ptr<FeiJiTaskVo>>(&data);
    // Data of another type gives a null task, and Show then returns without touching the widgets.
    taskVo = task ? *task : nullptr;
    Show();
}

void FeiJiEveryDayTaskBar::Show() {
    if (!bl || !taskVo) return;
    staticVo = FeiJiTaskTool::Row(taskVo->taskId);
    if (!staticVo) return;
    const StaticFeiJiEveryDayTaskVo& row = *staticVo;
    ScreenKit::Text(txtDesc, row.desc + "  (" + std::to_string(taskVo->param) + "/" + std::to_string(row.targetNum) + ")");
    ScreenKit::Show(ylq.Get(), false);
    plat::GameObject* claim = btnLingQu.Get();
    ScreenKit::Show(claim, true);
    // A target of 0 or less is met at once, like the bar that shows it full.
    const bool finished = taskVo->param >= row.targetNum;
    // An unfinished task keeps its button visible but grey; a tap on it is answered with a tip in
    // OnBtnClick.
    AITool::SetImgGrey(claim, !finished);
    if (taskVo->reward) {
        ScreenKit::Show(ylq.Get(), true);
        ScreenKit::Show(claim, false);
    }
    if (plat::UISprite* s = spriteProgress.Get()) s->SetFillAmount(FeiJiTaskTool::Ratio(taskVo->param, row.targetNum));
    // Comes after the claimed check so that it has the last word: during a paused run the button
    // is hidden whatever the task's state.
    if (FeiJiEveryDayTaskPanel::RunPaused()) ScreenKit::Show(claim, false);

    // Show can run again on the same bar for another task, so icons left from the previous drawing
    // are hidden first.
    for (const auto& d : drops) ScreenKit::Show(d.Get() ? d->gameObject() : nullptr, false);
    size_t j = 0, from = 0;
    // Splits the reward text at '#', one piece per icon. "A##B" puts A in icon 0 and B in icon 2,
    // since an empty piece still uses up its place. The <= admits an empty last piece, as after
    // "A#", where substr at the very end is still valid.
    while (from <= row.jszReward.size()) {
        const size_t hash = row.jszReward.find('#', from);
        const std::string piece = row.jszReward.substr(from, hash == std::string::npos ? std::string::npos : hash - from);
        if (!piece.empty()) {
            if (j >= drops.size()) {
                plat::Log::Error("FeiJiEveryDayTaskBar: more rewards than icons for task " + std::to_string(row.id));
                break;
            }
            if (DropItem* icon = drops[j].Get()) {
                icon->gameObject()->SetActive(true);
                icon->Create(piece, false);
                if (plat::UISprite* bg = icon->equipBg.Get()) bg->SetSpriteName("guoqing-kuang");
            }
        }
        ++j;
        if (hash == std::string::npos) break;
        from = hash + 1;
    }
}

void FeiJiEveryDayTaskBar::OnBtnClick(plat::GameObject* control) {
    Anniu();
    // Only the claim button of an unclaimed task goes further.
    if (!control || control->name() != "btnLingQu" || !taskVo || taskVo->reward) return;
    if (!FeiJiTaskTool::Finished(*taskVo)) {
        ScreenKit::Tip("条件未达成");
        return;
    }
    FeiJiEveryDayTaskPacket pkt;
    pkt.id = taskVo->taskId;
    ScreenKit::Send(pkt);
}
