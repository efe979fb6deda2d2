/*
 * Shows the distance just passed with an animation, then closes itself by timer. The close call
 * and the effect get the same kLife, so they end together.
 */
#include "minigame/run/FeiJiDistanceTipPanel.h"

#include "core/TimeLine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "ui/widgets/ScreenKit.h"

void FeiJiDistanceTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDis", txtDis);
    v.Field("groupAnimContainer", groupAnimContainer);
}

void FeiJiDistanceTipPanel::Create(float distance) {
    ScreenKit::Text(txtDis, FeiJiUi::FloatText(distance) + "米啦");
    // Bound to the panel's object, so OnDestroyed can cancel it by owner if the panel goes early.
    if (TimeLine* line = TimeLine::GetInstance())
        line->AddTimeEvent(TimeLineCall(this, &FeiJiDistanceTipPanel::CloseTip), kLife, {}, plat::ObjRef(gameObject()));
    if (plat::GameObject* parent = groupAnimContainer.Get())
        anim = FeiJiDragonEffect::Create("FeiJi/Effect/xiaolanren", parent, {0, 0, 0}, kLife);
}

void FeiJiDistanceTipPanel::CloseTip(const EventParam&) { ScreenKit::Close(PANEL_ID::FeiJiDistanceTipPanel); }

void FeiJiDistanceTipPanel::OnDestroyed() {
    // Destroy also cancels the effect's own pending end; the reset then gives up the panel's share
    // of it.
    if (anim) anim->Destroy();
    anim.reset();
    if (TimeLine* line = TimeLine::GetInstance()) line->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
