/*
 * Lists the tier table one level at a time and marks the tab of the player's own level. Start
 * picks the top level and RadioChange a tapped one; both store it in nowType and call Show, which
 * places the marker and rebuilds the list.
 */
#include "pvp/arena/panels/PVPDuanWeiInfoPanel.h"

#include "platform/runtime/Log.h"
#include "pvp/arena/panels/ArenaTier.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJjcPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

void PVPDuanWeiInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("radioGroup", radioGroup);
    v.Field("imgNow", imgNow);
    v.Field("myScroller", myScroller);
}

void PVPDuanWeiInfoPanel::Start() {
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &PVPDuanWeiInfoPanel::RadioChange);
        g->SetIndex(kTopLevel);
    }
    // Set here directly, so the first Show does not depend on the group calling back.
    nowType = kTopLevel;
    Show();
}

void PVPDuanWeiInfoPanel::RadioChange(int level) {
    nowType = level;
    Show();
}

void PVPDuanWeiInfoPanel::PlaceMarker() {
    plat::GameObject* marker = imgNow.Get();
    if (!marker) return;
    const int32_t own = ArenaTier::OwnJiFen();
    const StaticJjcVo* tier = own < 1 ? nullptr : ArenaTier::Of(own);
    // Hidden before the checks, so each early return below leaves no marker on a stale tab. Points
    // below 1 count as having no tier and are not logged.
    marker->SetActive(false);
    if (!tier) return;
    const SelectGroup* g = radioGroup.Get();
    // Tabs run from the top level down: level kTopLevel gives tab 0, two levels lower gives tab 2.
    const int at = kTopLevel - tier->duanweiLevel;
    const SelectBtn* tab = g && at >= 0 && size_t(at) < g->selects.size() ? g->selects[size_t(at)].Get() : nullptr;
    if (!tab) {
        plat::Log::Error("PVPDuanWeiInfoPanel: tier level " + std::to_string(tier->duanweiLevel) + " has no tab; no marker");
        return;
    }
    marker->SetActive(true);
    marker->SetLocalPosition(tab->gameObject()->localPosition());
}

void PVPDuanWeiInfoPanel::Show() {
    Dispatch("Show", [&] {
        PlaceMarker();
        EndlessScrollView* list = myScroller.Get();
        const StaticDataPool* t = StaticDataPool::instance;
        if (!list) return;
        // Old rows go before the new ones are added, and Init follows once all are in. Without a
        // table the list ends up empty.
        list->Remove();
        if (t && t->staticJjcPool)
            for (const StaticJjcVo* row : t->staticJjcPool->GetStaticDataVoByLevel(nowType)) list->AddChild(kCellPath, row);
        list->Init();
    });
}
