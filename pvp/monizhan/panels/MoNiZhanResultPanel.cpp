/*
 * Shows the end of a simulated match from a copied battle record. Create stores the copy and
 * ShowView picks one of two winner groups and one of two outcome groups; when the panel is
 * destroyed it raises PnClose with its own object.
 */
#include "pvp/monizhan/panels/MoNiZhanResultPanel.h"

#include "battle/record/BattleModel.h"
#include "core/GameEventTypeDefine.h"
#include "pvp/arena/ArenaUi.h"
#include "ui/widgets/ScreenKit.h"

void MoNiZhanResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupWinLeft", groupWinLeft);
    v.Field("groupWinRight", groupWinRight);
    v.Field("groupSuccess", groupSuccess);
    v.Field("groupFail", groupFail);
    v.Field("btnOk", btnOk);
}

void MoNiZhanResultPanel::OnCreated() {
    BasePanel::OnCreated();
    // All four groups start hidden, so neither a winner nor an outcome shows before a record
    // arrives.
    for (const auto* g : {&groupWinLeft, &groupWinRight, &groupSuccess, &groupFail}) ScreenKit::Show(*g, false);
}

void MoNiZhanResultPanel::Start() {
    BasePanel::Start();
    if (plat::GameObject* go = btnOk.Get()) BindClick(go, "BtnClick", &MoNiZhanResultPanel::BtnClick);
}

void MoNiZhanResultPanel::Create(const BattleModel& record) {
    // The panel keeps its own copy, so it does not depend on the caller's record staying alive.
    battleModel = std::make_shared<BattleModel>(record);
    ShowView();
}

void MoNiZhanResultPanel::ShowView() {
    Dispatch("ShowView", [&] {
        const BattleModel* rec = battleModel.get();
        if (!rec) return;
        ScreenKit::Show(groupWinLeft, rec->winCamp == 1);
        ScreenKit::Show(groupWinRight, rec->winCamp != 1);
        // The record's param is the camp the player supported.
        const bool success = rec->param == rec->winCamp;
        // Only a kept support plays the sound: param 2 with winCamp 2 does, param 1 with winCamp 2
        // does not.
        if (success) ScreenKit::Sound("33_VictoryAndSettlement");
        ScreenKit::Show(groupSuccess, success);
        ScreenKit::Show(groupFail, !success);
    });
}

void MoNiZhanResultPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnOk.Get()) ScreenKit::Close(PANEL_ID::MoNiZhanResultPanel);
}

void MoNiZhanResultPanel::OnDestroyed() {
    ArenaUi::Raise(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
