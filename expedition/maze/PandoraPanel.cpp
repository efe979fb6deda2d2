/*
 * Shows the outcome of an opened box by switching between two groups: type 5 fills the reward
 * item, type 6 the effect's description and picture. Both read the first entry of the event's
 * content, and Draw leaves the panel as it is for other types.
 */
#include "expedition/maze/PandoraPanel.h"

#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "ui/rewards/DropItem.h"

void PandoraPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOk", btnOk);
    v.Field("groupReward", groupReward);
    v.Field("groupEvent", groupEvent);
    v.Field("drop", drop);
    v.Field("txtEventDesc", txtEventDesc);
    v.Field("imgIcon", imgIcon);
}

void PandoraPanel::Start() {
    BasePanel::Start();
    BindClick(btnOk.Get(), "BtnClose", &PandoraPanel::BtnClose);
}

void PandoraPanel::Draw() {
    const YuanZhengEventVo* e = eventVo();
    if (!e) return;
    const int type = Type();
    if (type == 5) {
        ScreenKit::Show(groupReward, true);
        ScreenKit::Show(groupEvent, false);
        if (DropItem* d = drop.Get()) d->Create(MazeUi::FirstEntry(e->content));
    } else if (type == 6) {
        ScreenKit::Show(groupReward, false);
        ScreenKit::Show(groupEvent, true);
        // With no effect entry, the label and picture keep what they had.
        if (MazeUi::FirstEntry(e->content).empty()) return;
        const StaticYuanZhengBuffVo* row = MazeUi::BuffRow(MazeUi::EffectIdOf(e->content));
        ScreenKit::Text(txtEventDesc, row ? row->desc : std::string());
        if (row) MazeUi::BuffPicture(imgIcon, row->icon);
    }
}

void PandoraPanel::BtnClose(plat::GameObject*) { ScreenKit::Close(PANEL_ID::PandoraPanel); }

void PandoraPanel::OnDestroyed() {
    // The map is told to move on only when this node's line is over.
    if (LineOver()) MazeUi::RaiseBarUpdate();
    BasePanel::OnDestroyed();
}
