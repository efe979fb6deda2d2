/*
 * Queues two TimeLine events on Show, ShowAnim after 0.5 seconds and Hide after 5, and cancels
 * both whenever Hide runs.
 */
#include "ui/panels/WaitingPanel.h"

#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"

void WaitingPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("tw", tw);
}

void WaitingPanel::Start() {
    if (tw) tw->ResetToBeginning();
    gameObject()->SetActive(false);
}

void WaitingPanel::Show() {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        const plat::ObjRef self(gameObject());
        tl->AddTimeEvent(TimeLineCall(this, &WaitingPanel::ShowAnim), 0.5f, {}, self);
        tl->AddTimeEvent(TimeLineCall(this, &WaitingPanel::Hide), 5.0f, {}, self);
    }
    gameObject()->SetActive(true);
}

void WaitingPanel::ShowAnim(const EventParam&) {
    if (tw) tw->PlayForward();
}

void WaitingPanel::Hide(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        // Both events are withdrawn, so a wait ended after 0.3 seconds does not start its tween
        // later, and its old Hide cannot cut the next wait short.
        tl->RemoveTimeEvent(TimeLineCall(this, &WaitingPanel::Hide));
        tl->RemoveTimeEvent(TimeLineCall(this, &WaitingPanel::ShowAnim));
    }
    if (tw) tw->ResetToBeginning();
    gameObject()->SetActive(false);
}
