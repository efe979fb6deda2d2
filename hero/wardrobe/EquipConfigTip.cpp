/*
 * Shows a text, plays its tween forward and books a timed Hide that plays the tween back.
 */
#include "hero/wardrobe/EquipConfigTip.h"

#include "core/TimeLine.h"
#include "platform/runtime/FieldVisitor.h"

void EquipConfigTip::Fields(plat::FieldVisitor& v) {
    v.Field("txtDesc", txtDesc);
    v.Field("tw", tw);
}

void EquipConfigTip::Start() {
    if (auto* t = tw.Get()) t->ResetToBeginning();
}

void EquipConfigTip::Create(const std::string& desc) {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        // Dropping the pending Hide first gives a tip shown again its full second.
        tl->RemoveTimeEvent(TimeLineCall(this, &EquipConfigTip::Hide));
        tl->AddTimeEvent(TimeLineCall(this, &EquipConfigTip::Hide), kShowSeconds, {}, gameObject());
    }
    if (auto* t = tw.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (auto* l = txtDesc.Get()) l->SetText(desc);
}

void EquipConfigTip::Hide(const EventParam&) {
    if (auto* t = tw.Get()) t->PlayReverse();
}

void EquipConfigTip::OnDestroyed() {
    // Without this the timeline could still call Hide on a destroyed component.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &EquipConfigTip::Hide));
}
