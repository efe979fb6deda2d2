/*
 * Rolls a power number up in a label for a limited time. Create stamps the start, schedules the
 * removal and switches Update on; Update then waits out the delay, shows the label and feeds its
 * own elapsed time to RollingNumber. AddZhanLi swaps the target while the roll goes on, since only
 * Create resets the elapsed time.
 */
#include "campaign/level/ZhanLiUpAnim.h"

#include <string>

#include "campaign/level/RollingNumber.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace {
float Now() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? float(rt->clock().time) : 0.f;
}
} // namespace

void ZhanLiUpAnim::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("destroyTime", destroyTime);
    v.Field("delayTime", delayTime);
    v.Field("txtZhanLi", txtZhanLi);
}

void ZhanLiUpAnim::OnCreated() {
    if (txtZhanLi) txtZhanLi->gameObject()->SetActive(false);
    if (EventCenter* ec = EventCenter::instance)
        ec->AddListener(GameEventTypeDefine::ZhanLiAddTotal, CallBackFunctionWithObject(this, &ZhanLiUpAnim::AddZhanLi));
}

void ZhanLiUpAnim::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance)
        ec->RemoveListener(GameEventTypeDefine::ZhanLiAddTotal, CallBackFunctionWithObject(this, &ZhanLiUpAnim::AddZhanLi));
}

void ZhanLiUpAnim::Create(int32_t zhanli_) {
    startTime = Now();
    zhanli = zhanli_;
    nowSpeedIndex = 0;
    // The removal is scheduled here, not when the label appears, so the wait for delayTime uses up
    // part of destroyTime.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &ZhanLiUpAnim::DestroySelf), destroyTime, {}, gameObject());
    ifUpdate = true;
}

void ZhanLiUpAnim::AddZhanLi(const EventParam& arg) {
    if (const int* v = std::any_cast<int>(&arg)) zhanli = *v;
    else if (const int32_t* w = std::any_cast<int32_t>(&arg)) zhanli = *w;
}

void ZhanLiUpAnim::Update() {
    if (!ifUpdate || !txtZhanLi || Now() - startTime <= delayTime) return;
    txtZhanLi->gameObject()->SetActive(true);
    plat::Runtime* rt = plat::Runtime::Current();
    // Grows only after the delay has passed, so the roll starts from its beginning however long
    // the delay was.
    nowSpeedIndex += rt ? float(rt->clock().deltaTime) : 0.f;
    txtZhanLi->SetText(std::to_string(RollingNumber::At(zhanli, nowSpeedIndex)));
}

void ZhanLiUpAnim::DestroySelf(const EventParam&) {
    if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(gameObject());
}
