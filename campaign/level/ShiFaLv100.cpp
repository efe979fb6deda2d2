/*
 * Toggles a slide-out by tap, with bl telling whether it is out, and slides it back by timer if no
 * second tap comes.
 */
#include "campaign/level/ShiFaLv100.h"

#include "core/TimeLine.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/widgets/BindTap.h"

void ShiFaLv100::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnShiFa", btnShiFa);
    v.Field("tw", tw);
}

void ShiFaLv100::Start() {
    if (btnShiFa)
        BindTap(this, btnShiFa.Get(), "BtnClick", &ShiFaLv100::BtnClick);
}

void ShiFaLv100::BtnClick(plat::GameObject*) {
    TimeLine* tl = TimeLine::GetInstance();
    if (!bl) {
        if (tw) tw->PlayForward();
        bl = true;
        if (tl) tl->AddTimeEvent(::TimeLineCall(this, &ShiFaLv100::TimeLineCall), kOutTime, {}, gameObject());
        return;
    }
    // A timer left pending would later close a slide-out that had been opened again in the
    // meantime.
    if (tl) tl->RemoveTimeEvent(::TimeLineCall(this, &ShiFaLv100::TimeLineCall));
    if (tw) tw->PlayReverse();
    bl = false;
}

void ShiFaLv100::TimeLineCall(const EventParam&) {
    if (tw) tw->PlayReverse();
    bl = false;
}

void ShiFaLv100::OnDestroyed() {
    // The timer holds a callback to this object, so it must go before the object does.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(::TimeLineCall(this, &ShiFaLv100::TimeLineCall));
}
