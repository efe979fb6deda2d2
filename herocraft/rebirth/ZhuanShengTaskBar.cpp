/*
 * Binds the go button once the base class has started. A tap without a task row does nothing;
 * otherwise the jump by the row's type comes before the two panels are destroyed.
 */
#include "herocraft/rebirth/ZhuanShengTaskBar.h"

#include "hero/skill/SkillUi.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "ui/panels/JumpTool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

void ZhuanShengTaskBar::Start() {
    HeroSkillZhuanJingTaskBar::Start();
    BindTap(this, btnGo.Get(), "ClickGo", [](ZhuanShengTaskBar& bar) {
        const StaticShenQiTaskVo* row = bar.staticVo;
        if (!row) return;
        JumpTool::Jump(row->type);
        if (UIManager* ui = UIManager::instance) {
            ui->Destroy(PANEL_ID::ZhuanShengTaskPanel);
            ui->Destroy(PANEL_ID::ShenQiTaskMainPanel);
        }
    });
}
