/*
 * Lists the warriors of the player's side from the shared model. Start sends a request, subscribes
 * ShowView to the model's data event and draws once from what the model already holds; later
 * events redraw the bars and the title.
 */
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanDataPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSBar.h"

void WeiMianZhanXuanBaVSPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bars", bars);
    v.Field("txtZhenYing", txtZhenYing);
}

void WeiMianZhanXuanBaVSPanel::Start() {
    BasePanel::Start();
    WeiMianZhanDataPacket ask;
    ScreenKit::Send(ask);
    listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanXuanBaVSPanel::ShowView));
    ShowView();
}

void WeiMianZhanXuanBaVSPanel::OnDestroyed() {
    // Unsubscribing comes before the base teardown, so a later data event no longer reaches this
    // panel.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianZhanXuanBaVSPanel::ShowView(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    // Bars are filled from the end of this list: with three roles, bar 0 shows roles[2] and bar 2
    // shows roles[0].
    const auto& roles = m->data.rolesSelf;
    // bar j: the server's j-th warrior; bars past the list keep what they show
    for (size_t j = 0; j < bars.size() && j < roles.size(); ++j)
        if (WeiMianZhanXuanBaVSBar* bar = bars[j].Get()) bar->Create(roles[roles.size() - 1 - j]);
    ScreenKit::Text(txtZhenYing, m->data.zhenying == 1 ? "天启位面今日出战勇士" : "费伦位面今日出战勇士");
}
