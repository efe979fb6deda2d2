/*
 * Fills a scroll list with the target table, sorted by progress, and keeps a check box in local
 * storage. Start hooks up the box and calls ShowView, which rebuilds the list and restores the
 * tick. Select writes the tick back under the same key.
 */
#include "campaign/level/TargetRewardPanel.h"

#include <algorithm>
#include <vector>

#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "core/localStorage.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTargetRewardPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {
int GuaJi() {
    const DataPool* p = DataPool::instance;
    return p && p->fubenModel ? p->fubenModel->guajiLevel : 0;
}
} // namespace

void TargetRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("selfCheckBox", selfCheckBox);
}

// With no pool the key is the suffix alone and so belongs to no particular role.
std::string TargetRewardPanel::HideKey() {
    const DataPool* p = DataPool::instance;
    return (p ? p->roleVo.roleId : std::string()) + "TargetRewardHide";
}

// At idle level 20, targets 10, 20 and 30 are listed as 20, 30, 10. The level is read anew for
// each comparison, so it must not change during a sort.
bool TargetRewardPanel::Sort(const StaticTargetRewardVo& a, const StaticTargetRewardVo& b) {
    const int level = GuaJi();
    const bool doneA = a.level < level, doneB = b.level < level;
    if (doneA != doneB) return !doneA;
    return a.level < b.level;
}

void TargetRewardPanel::Start() {
    if (SelfCheckBox* box = selfCheckBox.Get()) box->callback = CallBackFunctionWithInt(this, &TargetRewardPanel::Select);
    ShowView();
}

void TargetRewardPanel::ShowView() {
    const StaticDataPool* t = StaticDataPool::instance;
    std::vector<StaticTargetRewardVo> rows;
    if (t && t->staticTargetRewardPool) rows.assign(t->staticTargetRewardPool->datapool.begin(), t->staticTargetRewardPool->datapool.end());
    std::stable_sort(rows.begin(), rows.end(), &TargetRewardPanel::Sort);
    if (EndlessScrollView* list = scroller.Get()) {
        // Clearing first keeps a repeated ShowView from adding the table to the rows already
        // there; Init follows once all rows are in.
        list->Remove();
        for (const StaticTargetRewardVo& r : rows) list->AddChild(kBarTemplate, r);
        list->Init();
    }
    if (SelfCheckBox* box = selfCheckBox.Get()) box->SetSelected(!localStorage::getItem(HideKey()).empty());
}

void TargetRewardPanel::Select(int) {
    const SelfCheckBox* box = selfCheckBox.Get();
    // An unticked box is stored as empty text, because ShowView takes any non-empty value as
    // ticked.
    localStorage::setItem(HideKey(), box && box->Selected() ? "true" : "");
}
