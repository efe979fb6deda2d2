/*
 * Rolls a label up to an amount: Create sets the target and restarts the clock, then Update shows
 * rising random values until totalTime has passed and writes the exact target.
 */
#include "ui/rewards/ResultGoldFly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

void ResultGoldFly::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtGoldNum", txtGoldNum);
    v.Field("changeTime", changeTime);
    v.Field("totalTime", totalTime);
}

void ResultGoldFly::ShowNum(int32_t n) {
    if (plat::UILabel* l = txtGoldNum.Get()) l->SetText(std::to_string(n));
}

void ResultGoldFly::Create(int32_t goldNum) {
    toNum = goldNum;
    nowNum = 0;
    const double now = gameObject()->runtime() ? gameObject()->runtime()->clock().time : 0;
    originTime = startTime = now;
    running_ = true;
    // Nothing to count towards: the amount shows at once.
    if (goldNum <= 0) {
        nowNum = goldNum;
        ShowNum(goldNum);
        running_ = false;
    }
}

void ResultGoldFly::Update() {
    if (!running_) return;
    const double now = gameObject()->runtime()->clock().time;
    // Measured from originTime, which stays fixed during a run, while startTime moves on with each
    // step.
    if (now - originTime >= totalTime) {
        nowNum = toNum;
        ShowNum(toNum);
        running_ = false;
        return;
    }
    if (now - startTime > changeTime) {
        // The value is shown before the next is drawn, so the first step shows 0; drawing from
        // nowNum upward keeps the count from falling.
        ShowNum(nowNum);
        if (nowNum < toNum) nowNum = plat::Random::Shared().Range(nowNum, toNum);
        startTime = now;
    }
}
