/*
 * Draws one floor of the tower list as cleared, open or locked, and starts its challenge or opens
 * its detail. Create keeps the table row and compares its level with the model's; BtnClick later
 * works from that kept row.
 */
#include "expedition/tower/WuJinBar.h"

#include <string>

#include "expedition/maze/MazeUi.h"
#include "expedition/tower/WuJinInfo.h"
#include "expedition/tower/WuJinPanel.h"
#include "expedition/tower/WuJingModel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticWuJinPool.h"

void WuJinBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("imgDeco1", imgDeco1);
    v.Field("imgDeco2", imgDeco2);
    v.Field("btnTiaoZhan", btnTiaoZhan);
    v.Field("btnInfo", btnInfo);
    v.Field("imgPass", imgPass);
    v.Field("imgLock", imgLock);
}

void WuJinBar::Start() {
    EndlessScrollerBar::Start();
    for (auto* b : {&btnTiaoZhan, &btnInfo})
        if (plat::GameObject* go = b->Get())
            BindTap(this, go, "BtnClick", &WuJinBar::BtnClick);
}

void WuJinBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* r = std::any_cast<const StaticWuJinVo*>(&data);
    // The data must hold exactly a const StaticWuJinVo pointer. Another type gives null here, and
    // the bar then ignores clicks.
    row = r ? *r : nullptr;
    const WuJingModel* m = WuJingModel::Current();
    if (!row || !m) return;
    const int32_t f = row->level;
    const bool cleared = f <= m->level;
    // Exactly one of the three shows. With floor 12 the highest cleared, 12 and below show
    // imgPass, 13 shows the button, and 14 and above show imgLock.
    ScreenKit::Show(btnTiaoZhan, f == m->level + 1);
    ScreenKit::Show(imgPass, cleared);
    ScreenKit::Show(imgLock, f > m->level + 1);
    MazeUi::Sprite(imgDeco1, cleared ? "wujin (10)" : "wujin (9)");
    MazeUi::Sprite(imgDeco2, cleared ? "wujin (5)" : "wujin (6)");
    ScreenKit::Text(txtLevel, std::to_string(f));
}

void WuJinBar::BtnClick(plat::GameObject* go) {
    if (!go || !row) return;
    if (go->name() == "btnTiaoZhan") {
        // Kept as the screen always had it: a row's challenge does not wait for the one before.
        if (WuJinPanel::DailyLimitReached()) return;
        // The level only feeds the quest report; SendAttack puts no floor number into the packet.
        WuJinPanel::SendAttack(row->level);
        ScreenKit::Sound("18_Challenge");
    } else if (go->name() == "btnInfo") {
        plat::GameObject* panel = ScreenKit::Open(PANEL_ID::WuJinInfoPanel);
        if (WuJinInfo* info = panel ? panel->GetComponent<WuJinInfo>() : nullptr) info->Create(row);
    } else {
        EndlessScrollerBar::BtnClick(go);
    }
}
