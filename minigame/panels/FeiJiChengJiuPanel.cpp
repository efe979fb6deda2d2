/*
 * Shows the achievement steps of the selected kind and a count of those reached. A tab change
 * stores the kind and redraws; the redraw hands the table rows to the bars in order, and each bar
 * draws itself.
 */
#include "minigame/panels/FeiJiChengJiuPanel.h"

#include <string>

#include "minigame/panels/FeiJiChengJiuBar.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/ScreenKit.h"

void FeiJiChengJiuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("txtNum", txtNum);
    v.Field("chengjius", chengjius);
}

void FeiJiChengJiuPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* tabs = selectGroup.Get()) {
        tabs->callBack = CallBackFunctionWithInt(this, &FeiJiChengJiuPanel::OnSelect);
        tabs->SetIndex(1);
    }
    // Draws the first kind directly, so the opening view does not depend on a tab group being
    // there.
    OnSelect(1);
}

void FeiJiChengJiuPanel::OnSelect(int kind) {
    nowType = kind;
    ShowView();
}

void FeiJiChengJiuPanel::ShowView() {
    Dispatch("ShowView", [this] {
        const StaticDataPool* t = StaticDataPool::instance;
        if (!t || !t->staticFeiJiChengJiuPool) return;
        const std::vector<const StaticFeiJiChengJiuVo*> rows = t->staticFeiJiChengJiuPool->GetStaticDatas(nowType);
        size_t reached = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // A row without a bar is not drawn but still counts: with 12 rows, 10 bars and 4 steps
            // reached the text is "4 / 12", even if a reached step has no bar.
            if (i < chengjius.size())
                if (FeiJiChengJiuBar* bar = chengjius[i].Get()) bar->Create(rows[i]);
            if (FeiJiChengJiuBar::Reached(*rows[i])) ++reached;
        }
        ScreenKit::Text(txtNum, std::to_string(reached) + " / " + std::to_string(rows.size()));
    });
}
