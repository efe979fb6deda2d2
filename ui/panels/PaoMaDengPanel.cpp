/*
 * Fits a marquee strip to its text, moves it toward negative x and runs two timers for the
 * handover and the end. Create sets up everything; ShowNext fires six seconds before DestroySelf,
 * so the next text can be requested while this strip is still moving.
 */
#include "ui/panels/PaoMaDengPanel.h"

#include "core/TimeLine.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/UIManager.h"

void PaoMaDengPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("container", container);
    v.Field("spBg", spBg);
    v.Field("txtDesc", txtDesc);
    v.Field("tp", tp);
    v.Field("waitTime", waitTime);
    v.Field("nextTime", nextTime);
}

void PaoMaDengPanel::Create(const std::string& desc, const CallFunction& next) {
    cb = next;
    int width = 350;
    if (txtDesc) {
        txtDesc->SetText(desc);
        width = int(txtDesc->printedSize().x) + 350;
    }
    if (spBg) {
        spBg->SetWidth(width);
        spBg->gameObject()->SetLocalPosition({float(width) * 0.5f, 0, 0});
    }
    if (container) container->SetWidth(width);
    // The path from 360 to -width - 360 is width + 720 units long. Text 460 wide gives width 810,
    // so 1530 / 90 = 17 seconds, with the next text asked for at 11.
    waitTime = float(width + 720) / 90.0f;
    nextTime = waitTime - 6.0f;

    if (plat::TweenPosition* t = tp.Get()) {
        // Only x is animated; y and z are kept from the container.
        const plat::Vec3 at = container ? container->gameObject()->localPosition() : plat::Vec3{};
        t->from = plat::Vec3(360, at.y, at.z);
        t->to = plat::Vec3(float(-width - 360), at.y, at.z);
        t->duration = waitTime;
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (TimeLine* tl = TimeLine::GetInstance()) {
        const plat::ObjRef self(gameObject());
        tl->AddTimeEvent(TimeLineCall(this, &PaoMaDengPanel::DestroySelf), waitTime, {}, self);
        tl->AddTimeEvent(TimeLineCall(this, &PaoMaDengPanel::ShowNext), nextTime, {}, self);
    }
}

void PaoMaDengPanel::ShowNext(const EventParam&) {
    if (UIManager::instance) UIManager::instance->RemovePaoMaDeng();
    if (cb) cb();
}

void PaoMaDengPanel::DestroySelf(const EventParam&) { gameObject()->runtime()->Destroy(gameObject()); }

void PaoMaDengPanel::OnDestroyed() {
    // The strip can be destroyed before its timers fire, so both are withdrawn here.
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &PaoMaDengPanel::DestroySelf));
        tl->RemoveTimeEvent(TimeLineCall(this, &PaoMaDengPanel::ShowNext));
    }
    BasePanel::OnDestroyed();
}
