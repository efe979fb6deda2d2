/*
 * Runs the life of one floating tip, from filling in its text to destroying itself. Create sets
 * the text and fits the background, and the manager then holds the object inactive until it has a
 * place for it. PlaceAt gives it a start and a rise, and Start begins the tween and the timer that
 * ends it.
 */
#include "ui/panels/TipsPanel.h"

#include <algorithm>

#include "core/TimeLine.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/TipsId.h"

void TipsPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("spBg", spBg);
    v.Field("tp", tp);
    v.Field("waitTime", waitTime);
}

void TipsPanel::Create(const std::string& desc) {
    // It rises all its life: its moves change nothing that watchers of the screen measure.
    gameObject()->SetMovesUnwatched(true);
    if (!txtDesc) return;
    txtDesc->SetText(desc);
    // A text printed 200 wide gets a background of 320, and the manager looks for a free band by
    // this width.
    if (spBg) spBg->SetWidth(int(txtDesc->printedSize().x) + 120);
}

std::string TipsPanel::GetTipsString(int id, const std::string& desc) {
    return id == TipsId::SHOP_SUCCESS ? "购买成功" : desc;
}

void TipsPanel::PlaceAt(const plat::Vec3& at, float riseBy) {
    // Position and rise are set before the object is activated, because Start reads both to build
    // the tween.
    gameObject()->SetLocalPosition(at);
    startY_ = at.y;
    rise = riseBy;
    gameObject()->SetActive(true);
}

plat::Rect TipsPanel::Path() const {
    plat::Rect r = spBg ? spBg->WorldRect() : plat::Rect{};
    // Adds only the rise still ahead: from 200 with a rise of 150, a tip now at 260 adds 90.
    r.height += std::max(0.0f, startY_ + rise - gameObject()->localPosition().y);
    return r;
}

void TipsPanel::Start() {
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &TipsPanel::DestroySelf), waitTime, {}, plat::ObjRef(gameObject()));
    if (plat::TweenPosition* t = tp.Get()) {
        const plat::Vec3 at = gameObject()->localPosition();
        t->from = at;
        t->to = at + plat::Vec3(0, rise, 0);
        t->duration = 2.5f;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void TipsPanel::DestroySelf(const EventParam&) { gameObject()->runtime()->Destroy(gameObject()); }

void TipsPanel::OnDestroyed() {
    // A tip can be destroyed before its time, as when the manager takes it back, so the pending
    // timer goes with it.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &TipsPanel::DestroySelf));
    BasePanel::OnDestroyed();
}
