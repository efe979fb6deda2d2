/*
 * Opens one of two reports from two buttons. The score report opens unconditionally, while the
 * finals board opens only when the model's index is above 1; otherwise a tip is shown.
 */
#include "pvp/planewar/result/WeiMianShangCiZhanKuangPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"

void WeiMianShangCiZhanKuangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnJiFen", btnJiFen);
    v.Field("btnJueSai", btnJueSai);
}

void WeiMianShangCiZhanKuangPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnJiFen.Get(), btnJueSai.Get()}) BindClick(b, "BtnClick", &WeiMianShangCiZhanKuangPanel::BtnClick);
}

void WeiMianShangCiZhanKuangPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnJiFen.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianJiFenZhanKuangPanel));
    if (btn != btnJueSai.Get()) return;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // With index 1 there is no earlier season to show, so the tip appears; index 2 is the first
    // value that passes.
    if (!m || m->data.index <= 1) return ScreenKit::Tip("暂无上次战况");
    // Opening can yield no object or one without the board component, so Create(false) runs only
    // on a board that was found.
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanJueZhanPanel);
    if (auto* board = go ? go->GetComponent<WeiMianZhanJueZhanPanel>() : nullptr) board->Create(false);
}
