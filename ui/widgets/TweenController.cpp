/*
 * Passes each play, reset and finish call to every tween still present in the list.
 */
#include "ui/widgets/TweenController.h"

#include <algorithm>

void TweenController::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("tws", tws);
    v.Field("duration", duration);
}

void TweenController::OnCreated() {
    // The maximum starts from the duration field, so a larger preset value stands. A delay of 0.2
    // with a duration of 0.5 ends at 0.7.
    for (const auto& t : tws)
        if (const plat::Tween* tw = t.Get()) duration = std::max(duration, tw->delay + tw->duration);
}

void TweenController::PlayForward() {
    for (const auto& t : tws)
        if (plat::Tween* tw = t.Get()) tw->PlayForward();
}

void TweenController::PlayReverse() {
    for (const auto& t : tws)
        if (plat::Tween* tw = t.Get()) tw->PlayReverse();
}

void TweenController::ResetToBeginning() {
    for (const auto& t : tws)
        if (plat::Tween* tw = t.Get()) tw->ResetToBeginning();
}

void TweenController::Finish() {
    for (const auto& t : tws)
        if (plat::Tween* tw = t.Get()) tw->Finish();
}
