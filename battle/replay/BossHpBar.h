#pragma once
#include <cstdint>
#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenFill;
class UILabel;
class UISprite;
} // namespace plat

// The boss HP gauge: the HP as a stack of equal bars, "X" + the bars left, one filled sprite for
// the current bar and the HP as a text or a percentage. A change drains (or refills) the bars
// one after another, each for its share of the change's total time.
class BossHpBar : public plat::Component {
public:
    PLAT_COMPONENT(BossHpBar)

    void Fields(plat::FieldVisitor& v) override;

    void Create(int64_t maxHp, int32_t barNum, bool ifPercent);
    void Show();
    void SetStart(int64_t hp);
    void ChangeHp(int64_t hp, float totalTime);
    void ChangeBar(double start, double end, void (BossHpBar::*endCall)());
    void EndCall();
    void EndCallUp();
    void ChangeBitColor();

    plat::Ref<plat::UISprite> imgBar;
    plat::Ref<plat::UILabel> txtHp;
    plat::Ref<plat::UILabel> txtBarNum;
    plat::Ref<plat::TweenFill> tw;
    int64_t maxHp = 0;
    int32_t barNum = 2;
    int64_t eachBarHp = 0;
    int64_t nowHp = 0;
    float totalTime = 0;
    float deltaPercent = 0;
    int32_t index = 0;
    int32_t totalStep = 0;
    double targetPercent = 0;
    int32_t nowBarNum = 0;
    bool ifCreate = false;
    bool ifPercent = false;

protected:
    void Start() override;

private:
    void WriteHp();
    void SetFill(float f);
    int64_t Bars(int64_t hp) const { return eachBarHp > 0 ? hp / eachBarHp : 0; }
    double Ratio(int64_t hp) const { return eachBarHp > 0 ? double(hp) / double(eachBarHp) : 0.0; }
};
