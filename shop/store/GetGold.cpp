/*
 * Shows an amount, then destroys its whole object through a timer that Start sets and DestroyMe
 * answers.
 */
#include "shop/store/GetGold.h"

#include "core/TimeLine.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "ui/widgets/ScreenKit.h"

void GetGold::Fields(plat::FieldVisitor& v) { v.Field("txtGold", txtGold); }

void GetGold::Start() {
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &GetGold::DestroyMe), kLife, {}, gameObject());
}

void GetGold::OnDestroyed() {
    // If the object goes before its time, the pending call must go too, or it would reach a
    // destroyed component. It is built from the same object and method as in Start, so that it can
    // be matched.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &GetGold::DestroyMe));
}

void GetGold::Create(int gold) { ScreenKit::Text(txtGold, std::to_string(gold)); }

void GetGold::DestroyMe(const EventParam&) {
    if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}
