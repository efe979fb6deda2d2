/*
 * Shows the role's three part levels, its gold and the points figure worked out from them, and
 * sends the rebirth request. The click handler checks the condition first and only then sends. The
 * panel stays open after sending; the role update event is what redraws and closes it.
 */
#include "minigame/panels/FeiJiZhuanShenPanel.h"

#include <string>

#include "core/GameEventTypeDefine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiZhuanShenPacket.h"
#include "minigame/panels/FeiJiMainPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

void FeiJiZhuanShenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtChengJiu", txtChengJiu);
    v.Field("txtRanYou", txtRanYou);
    v.Field("txtDongLi", txtDongLi);
    v.Field("txtJiaSu", txtJiaSu);
    v.Field("txtGold", txtGold);
    v.Field("btnZhuanShen", btnZhuanShen);
    v.Field("btnClose", btnClose);
}

void FeiJiZhuanShenPanel::Start() {
    BasePanel::Start();
    BindClick(btnZhuanShen.Get(), "OnBtnClick", &FeiJiZhuanShenPanel::OnBtnClick);
    BindClick(btnClose.Get(), "OnBtnClick", &FeiJiZhuanShenPanel::OnBtnClick);
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, RefCallback(this, &FeiJiZhuanShenPanel::onGetComplete));
    ShowView();
}

void FeiJiZhuanShenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// Without a pool the figure is 0; without the level table it is the gold alone.
int64_t FeiJiZhuanShenPanel::ChengJiuFigure() {
    const FeiJiDataPool* pool = FeiJiDataPool::instance;
    if (!pool) return 0;
    const FeiJiRoleVo& role = pool->feiJiroleVo;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticFeiJiLevelUpPool* levels = t ? t->staticFeiJiLevelUpPool.get() : nullptr;
    int64_t total = role.gold;
    // The cast on the first cost makes the additions after it run in 64 bits, as they go from left
    // to right. The first argument picks the part: 1 is lv_ranyou, 2 is lv_dongli, 3 is lv_jiasu.
    if (levels)
        total += int64_t(levels->GetTotalGold(1, role.lv_ranyou)) + levels->GetTotalGold(3, role.lv_jiasu) +
                 levels->GetTotalGold(2, role.lv_dongli);
    // Divided once, after summing, so the remainders add up: gold 1500 with costs 700, 300 and 499
    // makes 2999 and gives 2, where dividing each amount first would give 1.
    return total / 1000;
}

void FeiJiZhuanShenPanel::ShowView() {
    Dispatch("ShowView", [this] {
        const FeiJiDataPool* pool = FeiJiDataPool::instance;
        if (!pool) return;
        const FeiJiRoleVo& role = pool->feiJiroleVo;
        ScreenKit::Text(txtChengJiu, std::to_string(ChengJiuFigure()));
        ScreenKit::Text(txtRanYou, std::to_string(role.lv_ranyou));
        ScreenKit::Text(txtDongLi, std::to_string(role.lv_dongli));
        ScreenKit::Text(txtJiaSu, std::to_string(role.lv_jiasu));
        ScreenKit::Text(txtGold, std::to_string(role.gold));
    });
}

void FeiJiZhuanShenPanel::onGetComplete(const EventParam&) {
    ShowView();
    ScreenKit::Close(PANEL_ID::FeiJiZhuanShenPanel);
}

void FeiJiZhuanShenPanel::OnBtnClick(plat::GameObject* control) {
    Anniu();
    if (!control) return;
    // Both buttons share this handler and are told apart by object name, so renaming either object
    // in the template cuts it off from its action.
    if (control->name() == "btnZhuanShen") {
        // A failed check shows a tip and leaves the panel open, with no packet sent.
        if (!FeiJiMainPanel::CanZhuanShen()) {
            ScreenKit::Tip("转身条件不足");
            return;
        }
        FeiJiZhuanShenPacket pkt;
        ScreenKit::Send(pkt);
    } else if (control->name() == "btnClose") {
        ScreenKit::Close(PANEL_ID::FeiJiZhuanShenPanel);
    }
}
