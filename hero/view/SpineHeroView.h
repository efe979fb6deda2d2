#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace plat {
class Curve;
class GameObject;
class SkeletonPlayer;
struct TrackEntry;
struct EventData;
} // namespace plat
class SelfRenderQueueSorter;
struct StaticEnemyInfoVo;
struct StaticHeroVo;
struct StaticPiFuVo;

// The animated figure of a hero (a skeleton from "SpineHeros/"), as the battle replay, the line-up
// and the hero screen show it. Lives on the template "UI/BattlePanel/SpineActiveView". The caller
// instantiates the template, calls one creation operation once, then ChangeRanderQ. A skeleton
// that does not load leaves the view empty: every operation then does nothing.
class SpineHeroView : public plat::Component {
public:
    PLAT_COMPONENT(SpineHeroView)

    static constexpr float kSkeletonScale = 12;
    static constexpr float kMaxTimeScale = 2;

    float timeScale = 1;

    void Fields(plat::FieldVisitor& v) override;

    // gindex has no effect; a skin above 0 that the skin table has for the hero changes the look.
    void Create(int heroId, int gindex, int pifuId);
    // By a hero row and an optional skin row.
    void Create(const StaticHeroVo& heroVo, const StaticPiFuVo* staticPiFu);
    // An enemy: its row's skeleton, no effects; heroId and pifuId stay 0.
    void CreateEnemy(const StaticEnemyInfoVo& staticEnemyInfoVo);

    // "Attack01", "Attack02" and "BeAttack" play once, then "Idle" loops; a request for the state
    // set last is ignored; `cb` runs on every completion until removed.
    void ChangeAnimate(const std::string& anima, int playTimes, bool ifClear,
                       std::function<void()> cb = {});
    // The same with a callback that has an identity: adding it twice has no effect, and it is
    // dropped once `owner` is gone.
    void ChangeAnimate(const std::string& anima, int playTimes, bool ifClear, const CallFunction& cb,
                       plat::ObjRef owner);
    // Listeners of the player's "Start", "End", "Interrupt" and "Complete"; other names do nothing.
    void AddAnimCallBack(const std::string& state, const CallFunction& cb, plat::ObjRef owner = {});
    void RemoveAnimCallBack(const std::string& state, const CallFunction& cb);

    // Drawing depth inside the enclosing panel; effects one above (front) or below (back).
    void ChangeRanderQ(int rq);
    // Mirrors the figure to face left (the defender side); one way.
    void ChangeScale();
    void ChangePos(plat::Vec3 position);
    // Capped at 2; there is no lower bound.
    void ChangeTimeScale(float ts);
    void Stop();
    void Resume();
    void SetGrey(bool bl);
    void SetFill(float fill, plat::Color color);
    // A fill flash over `tm` seconds following the curve; the last value applied stays.
    void Flashing(float tm, const plat::Curve* curve, plat::Color color);
    // Plays the attack once (nothing queued, nowState unchanged) and calls cb at every skeleton
    // event of the player.
    void Attack01(std::function<void()> cb);
    void Attack02(std::function<void()> cb);
    // The state's length in seconds at speed 1; 0 for one not recorded.
    float GetAnimDuration(const std::string& animName) const;
    void Destroy();
    // The player's event notification; has no behaviour of its own.
    void AnimEvnt(plat::TrackEntry& state, int trackIndex, const plat::EventData& e);

    plat::Ref<SelfRenderQueueSorter> depthSoter;
    plat::Ref<plat::SkeletonPlayer> anim;
    std::string resName;
    std::string nowState = "Idle";
    int heroId = 0;
    int pifuId = 0;
    std::map<std::string, float> durations;
    std::vector<std::string> eftBonesList;
    std::vector<int> eftDepthList;
    std::vector<plat::Ref<SelfRenderQueueSorter>> eftSorterList;
    bool changeScale = false;
    std::function<void()> attackCb;
    float flashingTm = 0;
    float flashingStartTm = 0;
    plat::Curve curve;
    plat::Color flashingColor{};
    bool flashing = false;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    struct Listener {
        CallFunction cb;
        plat::ObjRef owner;
        bool owned = false;
    };
    void Load(const StaticHeroVo* row, const std::string& res);
    void Clear();
    void Attack(const std::string& name, std::function<void()> cb);
    void Notify(int type);
    static int TypeOf(const std::string& state);

    std::vector<plat::Ref<plat::GameObject>> efts_;
    std::vector<Listener> listeners_[4]; // Start, End, Interrupt, Complete
    int eventListener_ = -1;
    static constexpr std::uintptr_t kPlainKey = 1;
};
