#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/effect/EffetPathDefine.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "startup/config/StaticSkillPool.h"

// The root of an effect template that draws one battle action: a part at the caster, a part at
// (or travelling to) every target, and a full-screen part, each at its own moment; it plays the
// skill's sounds, calls the replay back at the hit and removes itself. Every moment is bound to
// the effect object on the timer list, so destroying the effect early cancels what is left.
class BaseSkillEffect : public plat::Component {
public:
    PLAT_COMPONENT(BaseSkillEffect)

    static constexpr const char* kSoundFolder = "jinengyinxiao/";
    static constexpr const char* kEffectFolder = "Effects/heroEffects/";

    void Fields(plat::FieldVisitor& v) override;

    // Starts the effect. Delays are divided by timeScale (a timeScale of 0 or less counts as 1);
    // yinxiaoSkillVo may be null (no sound); cbDestroy may be empty.
    void Create(const StaticSkillVo* yinxiaoSkillVo, int camp, int depth, plat::Vec3 startPos,
                std::vector<plat::Vec3> endPos, float timeScale, CallFunction beAttack, plat::GameObject* tsEft3Back,
                plat::GameObject* tsEft3Front, CallFunction cbDestroy);

    // The timed steps; the argument is ignored.
    void PlayEft1(const EventParam& obj);
    void PlayEft2(const EventParam& obj);
    void PlayEft3(const EventParam& obj);
    void BeAttack(const EventParam& obj);
    void DestroyEft(const EventParam& obj);

    // A one-shot effect template "Effects/heroEffects/" + url under parent's parent at local
    // zero with a uniform scale; it removes itself. x, y, renderQ and depth change nothing.
    static void NormalEffect(const std::string& url, plat::GameObject* parent, float x, float y, float scale,
                             int renderQ, int depth);

    // Template fields.
    bool front1 = true;
    float eft1Delay = 0.3f;
    plat::Ref<plat::GameObject> eft1;
    bool front2 = true;
    float eft2Delay = 0.8f;
    plat::Ref<plat::GameObject> eft2;
    EffetPathDefine eft2Type = EffetPathDefine::None;
    plat::Vec2 eft2Offset{};
    float eft2Duration = 0.2f;
    float beAttackDelay = 0.9f;
    float destroyDelay = 0.2f;
    bool front3 = true;
    float eft3Delay = 0.8f;
    plat::Ref<plat::GameObject> eft3;

    // Run-time state.
    int camp = 1;
    float timeScale = 1;
    int depth = 0;
    float eft1RealDelay = 0, eft2RealDelay = 0, eft3RealDelay = 0, beAttackRealDelay = 0, destroyRealDelay = 0;
    plat::Vec3 startPos{};
    std::vector<plat::Vec3> endPos;
    CallFunction beAttackCallBack;
    CallFunction cbDestroy;
    plat::Ref<plat::GameObject> tsEft3Front, tsEft3Back;
    // A copy: the row the sounds come from stays valid however long the effect lives.
    std::optional<StaticSkillVo> yinxiaoSkillVo;
    bool blEft1 = false, blEft2 = false, blEft3 = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void PlaySound(const std::string& name) const;
    void UseTemplateDelays();
};
