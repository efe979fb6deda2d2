/*
 * Draws one task and lets the player jump to where it is done. The type of the data given to
 * Create decides between running progress and a preview, and this decides in turn whether the
 * button or the finish mark may appear. The two are not shown together, and a preview shows
 * neither.
 */
#include "hero/skill/HeroSkillZhuanJingTaskBar.h"

#include <algorithm>
#include <string>

#include "hero/skill/HeroSkillTables.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "ui/panels/JumpTool.h"
#include "ui/panels/UIManager.h"

void HeroSkillZhuanJingTaskBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("txtProgress", txtProgress);
    v.Field("imgProgress", imgProgress);
    v.Field("imgFinish", imgFinish);
    v.Field("btnGo", btnGo);
}

void HeroSkillZhuanJingTaskBar::Start() {
    EndlessScrollerBar::Start();
    BindTap(this, btnGo.Get(), "ClickGo", [this] {
        // The task row is read at the moment of the press, so the binding made once in Start
        // follows whatever task Create set last.
        if (!staticVo) return;
        JumpTool::Jump(staticVo->type);
        // The panel is closed after the jump, because the jump still reads this row's data.
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroSkillZhuanJingTaskPanel);
    });
}

void HeroSkillZhuanJingTaskBar::Create(const std::any& data) {
    preview = false;
    if (const auto* t = std::any_cast<Active7Vo>(&data)) {
        taskVo = *t;
    } else if (const auto* id = std::any_cast<int>(&data)) {
        // A bare id counts as zero progress, so the text reads "0/5" for a target of 5.
        taskVo = {*id, 0, 0};
        preview = true;
    } else {
        return;
    }
    staticVo = HeroSkillTables::Task(taskVo.id);
    if (!staticVo) {
        plat::Log::Error("HeroSkillZhuanJingTaskBar: no task row " + std::to_string(taskVo.id));
        ScreenKit::Text(txtDesc, "");
        return;
    }
    const int32_t target = staticVo->target;
    ScreenKit::Text(txtDesc, staticVo->desc);
    ScreenKit::Text(txtProgress, std::to_string(taskVo.num) + "/" + std::to_string(target));
    ScreenKit::Show(txtProgress, taskVo.id != 1);
    if (plat::UISprite* bar = imgProgress.Get()) {
        bar->SetType(plat::SpriteType::Filled);
        // Progress 3 of 4 fills 0.75, and 6 of 4 is held at 1. A target of 0 gives an empty bar
        // instead of a division by zero.
        bar->SetFillAmount(target > 0 ? std::clamp(float(taskVo.num) / float(target), 0.0f, 1.0f) : 0.0f);
    }
    // The preview test comes first because a target of 0 would otherwise count as reached with
    // zero progress.
    const bool done = !preview && taskVo.num >= target;
    // A task of type 45 keeps its text and progress but offers no jump.
    ScreenKit::Show(btnGo, !preview && !done && staticVo->type != 45);
    ScreenKit::Show(imgFinish, done);
}

void HeroSkillZhuanJingTaskBar::BtnClick(plat::GameObject* goObj) { EndlessScrollerBar::BtnClick(goObj); }
