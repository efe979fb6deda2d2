/*
 * Builds the skin carousel and its owned count from the static skin table and the role's list of
 * skins. Show takes sorted pointers from SortedSkins, hands them to the list and writes the count.
 * Ownership is decided in Owned alone, which the sort and the cells both use, so order and look
 * agree.
 */
#include "minigame/panels/FeiJiSkinPanel.h"

#include <algorithm>
#include <string>

#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

void FeiJiSkinPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("btnClose", btnClose);
    v.Field("txtNum", txtNum);
    v.Field("ifScroll", ifScroll);
}

void FeiJiSkinPanel::Start() {
    BasePanel::Start();
    BindClick(btnClose.Get(), "OnBtnClick", &FeiJiSkinPanel::OnBtnClick);
    Show();
}

bool FeiJiSkinPanel::Owned(int32_t skinId) {
    // Tested before the pool, so skin 0 counts as owned even while there is no role data.
    if (skinId == 0) return true;
    const FeiJiDataPool* pool = FeiJiDataPool::instance;
    if (!pool) return false;
    const std::vector<int32_t>& owned = pool->feiJiroleVo.pifuList;
    return std::find(owned.begin(), owned.end(), skinId) != owned.end();
}

// Ownership outweighs the id: with 0 and 5 owned, skins 0, 2, 5, 7 come out as 0, 5, 2, 7.
int FeiJiSkinPanel::Sort(const StaticFeiJiPiFuVo& a, const StaticFeiJiPiFuVo& b) {
    const bool oa = Owned(a.id), ob = Owned(b.id);
    if (oa != ob) return oa ? -1 : 1;
    return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

std::vector<const StaticFeiJiPiFuVo*> FeiJiSkinPanel::SortedSkins() {
    std::vector<const StaticFeiJiPiFuVo*> rows;
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticFeiJiPiFuPool) return rows;
    // Takes the address of each table row, hence the reference in the loop; a copy would leave
    // pointers to a dead local.
    for (const StaticFeiJiPiFuVo& r : t->staticFeiJiPiFuPool->datapool) rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return Sort(*a, *b) < 0; });
    return rows;
}

void FeiJiSkinPanel::Show() {
    Dispatch("Show", [this] {
        BasePanel::Show();
        const std::vector<const StaticFeiJiPiFuVo*> rows = SortedSkins();
        FeiJiUi::RebuildList(scroller.Get(), kCell, rows, ifScroll);
        const FeiJiDataPool* pool = FeiJiDataPool::instance;
        const size_t owned = pool ? pool->feiJiroleVo.pifuList.size() : 0;
        // The added one stands for skin 0, which Owned grants without looking in pifuList. Two
        // listed skins and a table of six read "3 / 6".
        if (plat::UILabel* l = txtNum.Get()) l->SetText(std::to_string(owned + 1) + " / " + std::to_string(rows.size()));
    });
}

void FeiJiSkinPanel::OnBtnClick(plat::GameObject* control) {
    if (control && control->name() == "btnClose" && UIManager::instance)
        UIManager::instance->Destroy(PANEL_ID::FeiJiSkinPanel);
}
