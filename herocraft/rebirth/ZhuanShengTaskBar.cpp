#include "herocraft/rebirth/ZhuanShengTaskBar.h"

#include "hero/skill/SkillUi.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "ui/panels/JumpTool.h"
#include "ui/panels/UIManager.h"

void ZhuanShengTaskBar::Start() {
    HeroSkillZhuanJingTaskBar::Start();
    plat::Ref<ZhuanShengTaskBar> self(this);
    SkillUi::BindClick(btnGo.Get(), plat::ObjRef(this), [self] {
        const StaticShenQiTaskVo* row = self.Get()->staticVo;
        if (!row) return;
        JumpTool::Jump(row->type);
        if (UIManager* ui = UIManager::instance) {
            ui->Destroy(PANEL_ID::ZhuanShengTaskPanel);
            ui->Destroy(PANEL_ID::ShenQiTaskMainPanel);
        }
    });
}
