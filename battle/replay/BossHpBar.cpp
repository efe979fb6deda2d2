/*
 * Splits a boss's HP into equal bars and shows the current one as a sprite fill. Create fixes the
 * scale once, SetStart places the gauge at an HP without motion, and ChangeHp moves it from the
 * last HP to a new one. A move is a chain: ChangeBar plays one bar's step, and its end calls
 * EndCall or EndCallUp, which starts the next until index passes totalStep. The chain's place
 * lives in shared fields, so a new ChangeHp overwrites that of one still running.
 */
#include "battle/replay/BossHpBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/script/PatchHooks.h"
#include "platform/widgets/TweenFill.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {
double Frac(double v) { return v - std::trunc(v); }
} // namespace

void BossHpBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("imgBar", imgBar);
    v.Field("txtHp", txtHp);
    v.Field("txtBarNum", txtBarNum);
    v.Field("tw", tw);
}

void BossHpBar::Start() {
    // The bar's part shows through the fill amount, which only a filled sprite draws.
    if (plat::UISprite* s = imgBar.Get()) s->SetType(plat::SpriteType::Filled);
    // Create may run before Start; ifCreate then keeps this from hiding a gauge already in use.
    if (!ifCreate) gameObject()->SetActive(false);
}

void BossHpBar::Create(int64_t maxHp_, int32_t barNum_, bool ifPercent_) {
    PATCH_HOOK("BossHpBar.Create", this);
    if (ifCreate) return;
    gameObject()->SetActive(true);
    maxHp = maxHp_;
    // A boss under one bar's HP is shown as a single bar of its whole HP.
    barNum = barNum_ < 1 ? 1 : barNum_;
    ifPercent = ifPercent_;
    nowHp = maxHp;
    Show();
    ifCreate = true;
}

void BossHpBar::Show() {
    if (maxHp == 0) return;
    nowBarNum = barNum;
    // Whole division: 1,000,000 HP in 3 bars gives 333,333 each. While this is 0, Bars and Ratio
    // answer 0 rather than divide by it.
    eachBarHp = barNum != 0 ? maxHp / barNum : 0;
    if (plat::UILabel* l = txtBarNum.Get()) l->SetText("X" + std::to_string(barNum));
    WriteHp();
}

void BossHpBar::WriteHp() {
    plat::UILabel* label = txtHp.Get();
    if (ifPercent) {
        // Rounded down, so 999 of 1000 reads 99%.
        const float percent = maxHp != 0 ? std::floor(float(nowHp) * 100.0f / float(maxHp)) : 0.0f;
        if (label) label->SetText(std::to_string(int64_t(percent)) + "%");
        if (plat::UILabel* n = txtBarNum.Get()) n->gameObject()->SetActive(false);
    } else {
        if (label) label->SetText(std::to_string(nowHp) + "/" + std::to_string(maxHp));
        if (plat::UILabel* n = txtBarNum.Get()) n->gameObject()->SetActive(true);
    }
}

void BossHpBar::SetFill(float f) {
    if (plat::UISprite* s = imgBar.Get()) s->SetFillAmount(f);
}

void BossHpBar::SetStart(int64_t hp) {
    if (plat::UISprite* s = imgBar.Get()) s->gameObject()->SetActive(true);
    SetFill(float(Frac(Ratio(hp))));
    nowHp = hp;
    WriteHp();
    if (plat::UILabel* l = txtBarNum.Get()) l->SetText("X" + std::to_string(Bars(hp)));
    nowBarNum = int32_t(Bars(hp));
    ChangeBitColor();
}

void BossHpBar::ChangeHp(int64_t hp, float totalTime_) {
    PATCH_HOOK("BossHpBar.ChangeHp", this);
    totalTime = totalTime_;
    // With 500,000 per bar, 1,250,000 down to 400,000 is 2.5 to 0.8: three steps, 0.5 to 0, 1 to
    // 0, then 1 to 0.8.
    const double a = Ratio(nowHp), b = Ratio(hp);
    if (hp < nowHp) {
        deltaPercent = float(a - b);
        targetPercent = b;
        index = 1;
        const int64_t c = int64_t(a), d = int64_t(b);
        totalStep = int32_t(c - d + 1);
        ChangeBar(a - double(c), c == d ? b - double(d) : 0.0, &BossHpBar::EndCall);
    } else if (hp > nowHp) {
        // Negative when healing, as is start - end in ChangeBar, so the durations stay positive.
        deltaPercent = float(a - b);
        targetPercent = b;
        index = 1;
        const int64_t c = int64_t(b), d = int64_t(a);
        totalStep = int32_t(c - d + 1);
        ChangeBar(a - double(d), c == d ? b - double(c) : 1.0, &BossHpBar::EndCallUp);
    }
    nowHp = hp;
    WriteHp();
}

void BossHpBar::EndCall() {
    ++index;
    if (index < totalStep) ChangeBar(1, 0, &BossHpBar::EndCall);
    else if (index == totalStep) ChangeBar(1, Frac(targetPercent), &BossHpBar::EndCall);
}

void BossHpBar::EndCallUp() {
    ++index;
    if (index < totalStep) ChangeBar(0, 1, &BossHpBar::EndCallUp);
    else if (index == totalStep) ChangeBar(0, Frac(targetPercent), &BossHpBar::EndCallUp);
}

void BossHpBar::ChangeBar(double start, double end, void (BossHpBar::*endCall)()) {
    plat::TweenFill* t = tw.Get();
    if (totalTime > 0 && t) {
        if (deltaPercent == 0) deltaPercent = 1;
        t->from = float(start);
        t->to = float(end);
        t->ResetToBeginning();
        // The tween can outlast the gauge, so its callback holds a Ref and tests it before going
        // on.
        plat::Ref<BossHpBar> self(this);
        t->SetOnFinished([self, endCall] {
            if (BossHpBar* b = self.Get()) (b->*endCall)();
        });
        // A step's time is its share of the move: 0.5 out of 1.7 bars takes 0.5 / 1.7 of
        // totalTime.
        t->duration = totalTime * float(start - end) / deltaPercent;
        t->Sample(0, false);
        t->PlayForward();
    } else {
        // Without a time or a tween, the end callback is called directly and the remaining steps
        // run nested inside this call.
        SetFill(float(end));
        if (end == 0) nowBarNum = int32_t(Bars(nowHp));
        (this->*endCall)();
    }
    ChangeBitColor();
    if (plat::UILabel* l = txtBarNum.Get()) l->SetText("X" + std::to_string(Bars(nowHp)));
}

void BossHpBar::ChangeBitColor() {
    const int32_t B = barNum, h = B / 2, n = nowBarNum;
    // One bar makes h zero, hence the guard.
    auto div = [](int32_t x, int32_t y) { return y == 0 ? 0 : x / y; };
    float red, green;
    // Whole division gives three colours: of 4 bars, 4 is green, 3 to 1 yellow, 0 red. Odd counts
    // can leave the 0 to 1 range, so the result is clamped.
    if (div(n, B) < 1) {
        red = 1;
        green = float(1 - div(h - n, h));
    } else {
        red = float(1 - div(n - h, h));
        green = 1;
    }
    if (plat::UISprite* s = imgBar.Get()) s->SetColor({std::clamp(red, 0.0f, 1.0f), std::clamp(green, 0.0f, 1.0f), 0, 1});
}
