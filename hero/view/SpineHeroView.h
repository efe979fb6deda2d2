#pragma once
#include <functional>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class Curve;
}

// The animated figure of a hero (a skeleton from "SpineHeros/"), as the battle replay, the line-up
// and the hero screen show it. Lives on the template "UI/BattlePanel/SpineActiveView".
class SpineHeroView : public plat::Component {
public:
    PLAT_COMPONENT(SpineHeroView)

    float timeScale = 1;

    void Fields(plat::FieldVisitor& v) override;

    // gindex has no effect; a skin above 0 that the skin table has for the hero changes the look.
    void Create(int heroId, int gindex, int pifuId);
    // "Attack01", "Attack02" and "BeAttack" play once, then "Idle" loops; a request for the state
    // set last is ignored; `cb` runs on completion.
    void ChangeAnimate(const std::string& anima, int playTimes, bool ifClear,
                       std::function<void()> cb = {});
    void ChangeRanderQ(int rq);
    // Mirrors the figure to face left (the defender side).
    void ChangeScale();
    void ChangePos(plat::Vec3 position);
    void ChangeTimeScale(float ts);
    void Flashing(float tm, const plat::Curve* curve, plat::Color color);
    // The state's length in seconds at speed 1.
    float GetAnimDuration(const std::string& animName) const;
    void Destroy();
};
