/*
 * Switches one tab between two sets of tweens, one for the selected look and one for the
 * unselected. ChangePage gets the new page number and compares it with the tab's own, and the
 * selected flag then decides which icon the position getters measure.
 */
#include "hub/MainDownAnimController.h"

#include "platform/widgets/Tween.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"

namespace {

// Copies the end points of a position or scale tween; for an unset or other tween both casts give
// null and the outputs keep their values.
void Range(const plat::Ref<plat::Tween>& t, plat::Vec3& from, plat::Vec3& to) {
    if (auto* p = dynamic_cast<plat::TweenPosition*>(t.Get())) {
        from = p->from;
        to = p->to;
    } else if (auto* s = dynamic_cast<plat::TweenScale*>(t.Get())) {
        from = s->from;
        to = s->to;
    }
}

void Replay(const plat::Ref<plat::Tween>& t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}

} // namespace

void MainDownAnimController::Fields(plat::FieldVisitor& v) {
    v.Field("page", page);
    v.Field("selected", selected);
    v.Field("widget", widget);
    v.Field("icon", icon);
    v.Field("iconNS", iconNS);
    v.Field("tpIcon", tpIcon);
    v.Field("tpWenZi", tpWenZi);
    v.Field("tsIcon", tsIcon);
    v.Field("tsDi", tsDi);
    v.Field("tpNsIcon", tpNsIcon);
    v.Field("tsNsIcon", tsNsIcon);
    v.Field("tsNsDi", tsNsDi);
}

void MainDownAnimController::Start() {
    Range(tpIcon, tpIconFrom, tpIconTo);
    Range(tpWenZi, tpWenZiFrom, tpWenZiTo);
    Range(tsIcon, tsIconFrom, tsIconTo);
    Range(tsDi, tsDiFrom, tsDiTo);
}

// A matching page replays the selected look even if it is already showing. Another page changes
// only a tab that was selected, so the idle tabs do not replay their tweens.
void MainDownAnimController::ChangePage(int pg) {
    if (pg == page) {
        for (const auto* t : {&tpIcon, &tpWenZi, &tsIcon, &tsDi}) Replay(*t);
        selected = true;
        if (widget) {
            widget->SetDimensions(202, 106);
            widget->SetDepth(1);
        }
    } else if (selected) {
        for (const auto* t : {&tpNsIcon, &tsNsIcon, &tsNsDi})
            if (*t) (*t)->ResetToBeginning();
        // The label has no unselected tween of its own: it is brought to its end and then run
        // backwards.
        if (tpWenZi) {
            tpWenZi->Finish();
            tpWenZi->PlayReverse();
        }
        for (const auto* t : {&tpNsIcon, &tsNsIcon, &tsNsDi})
            if (*t) (*t)->PlayForward();
        selected = false;
        if (widget) {
            widget->SetDimensions(138, 68);
            widget->SetDepth(0);
        }
    }
}

void MainDownAnimController::Revert(int pg) {
    if (pg == page || !selected) return;
    for (const auto* t : {&tpIcon, &tpWenZi, &tsIcon, &tsDi})
        if (*t) (*t)->PlayReverse();
    selected = false;
}

// Gives the offset of half the icon's height, scaled. The halving is done in integers: height 91
// at scale 1.2 gives 45 * 1.2 = 54.
plat::Vec3 MainDownAnimController::GetIconCenter() const {
    const plat::UISprite* s = selected ? icon.Get() : iconNS.Get();
    if (!s) return {};
    const float h = float(s->height() / 2);
    return {0, s->gameObject()->localScale().x * h, 0};
}

plat::Vec3 MainDownAnimController::GetIconLocalPos(const plat::GameObject* ts) const {
    const plat::UISprite* s = selected ? icon.Get() : iconNS.Get();
    if (!s || !ts) return {};
    const plat::Vec3 local = ts->InverseTransformPoint(s->gameObject()->WorldPosition());
    const plat::Vec3 c = GetIconCenter();
    return {local.x + c.x, local.y + c.y, local.z + c.z};
}
