#pragma once
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/record/BattleLogCell.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattleResultHooks.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class UIPanel;
}
class BattleHeroCell;
class TiBuPanel;
struct StaticSkillVo;

// The payload of a normal-attack chain.
struct BattleAttackData {
    std::shared_ptr<BattleModel> record; // keeps the action alive while its chain runs
    plat::Ref<BattleHeroCell> cell;
    plat::Ref<BattleHeroCell> cell1;
    const BattleLogCell* logCell = nullptr;
    plat::Vec3 nowPoint{};
    plat::Vec3 targetPoint{};
};

// The payload of a skill chain.
struct BattleSkillData {
    std::shared_ptr<BattleModel> record;
    plat::Ref<BattleHeroCell> cell;
    const BattleLogCell* logCell = nullptr;
    const StaticSkillVo* staticSkill = nullptr;
};

// Replays one battle record inside its owner screen: one combatant view per hero on the field,
// the rounds and their actions as chains of timed steps, the skill effects, substitutions, the
// shake, the speed and the skip; at the end (or on a skip) it hands over to WaitResuet. Every
// delay is a base value divided by `timeScale` when it is scheduled, on the timer list bound to
// this view, so destroying the view cancels what is pending. It computes no outcome.
class BattlePanel : public plat::Component {
public:
    PLAT_COMPONENT(BattlePanel)

    static constexpr const char* kHeroCellTemplate = "UI/BattlePanel/BattleHeroCell";
    static constexpr const char* kNormalAttackEffect = "Effects/heroEffects/New/basenormalattack";
    static constexpr const char* kSkillEffectFolder = "Effects/heroEffects/New/";
    static constexpr const char* kFallbackSkillEffect = "Effects/heroEffects/New/hero000147Skill";

    // The replay speed factor: the speed setting + 1 (2 until the setting is loaded).
    static float timeScale;
    // Stores setting + 1 and raises BattleSpeedChange.
    static void SetTimeScale(int speedSetting);
    // The draw order of a slot: 3, 13, 23, 8, 18, 28 for slots 0 to 5, else 0.
    static int GetHeroRenderQ(int pos);
    // Told of every step of a replay ("Attack 1 0", "BeAttack 2 3", "WaitResuet", ...): for tools
    // and tests that follow a replay; empty by default.
    static std::function<void(const std::string& step)> onStep;
    // What the result routing reads of the features above this layer.
    static BattleResultHooks resultHooks;

    void Fields(plat::FieldVisitor& v) override;

    void Clear();
    void SetRanderQ(plat::GameObject* parentTs);
    void SetBattleModel(std::shared_ptr<BattleModel> model);
    void TiaoGuo();
    void WaitResuet(const EventParam& obj = {});
    // The outcome report to analytics, when the replay begins.
    void BattleLog();
    BattleHeroCell* GetHero(int pos, int camp) const;
    void BackScale(const BattleAttackData& attackData);
    void Step2(const EventParam&) {}

    // Template fields.
    plat::Curve flashingCurve;
    plat::Color flashingColor{1, 1, 1, 1};
    plat::Ref<plat::GameObject> pnCamp1, pnCamp2;
    plat::Ref<plat::UIPanel> pnCamp;
    std::vector<plat::Ref<plat::GameObject>> pos1Rects, pos2Rects;
    plat::Ref<plat::GameObject> camp1Eft, camp2Eft;
    plat::Ref<plat::GameObject> eftFullBackPanel, eftFullFrontPanel;
    plat::Ref<plat::GameObject> numLayer;
    plat::Ref<TiBuPanel> tibuPanel;

    // Run-time state.
    std::shared_ptr<BattleModel> battleModel;
    std::vector<plat::Ref<BattleHeroCell>> cells;
    int nowRound = 0;
    int nowRun = 0;
    std::vector<const BattleLogCell*> runs;
    static constexpr std::array<int, 9> zpArry{-8, 8, -6, 6, -4, 4, -2, 2, 0};
    bool zp = false;
    int zpIndex = 0;
    bool tiaoGuo = false;
    float scale = 1;
    int pDepth = 0;
    int zhenYingZhanRound = 1;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void Init();
    // Begins rounds until one has actions; false when the replay stops here.
    bool NextRound();
    void NextRun(const EventParam& obj = {});
    // Starts the chain of one action; false when it is skipped and the next one may begin.
    bool RunLogic(const BattleLogCell& cell);
    bool NormalAttack(const BattleLogCell& cell, BattleHeroCell* actor);
    void AttackStrike(const EventParam& obj);
    void AttackHit(const EventParam& obj);
    void AttackReturn(const EventParam& obj);
    void AttackSettle(const EventParam& obj);
    void SkillCast(const EventParam& obj);
    void SkillHit(const EventParam& obj);
    void SkillTiBu(const EventParam& obj);
    void CheckTiBu(const BattleLogCell& cell);
    void ZhenPing();
    void ZpLogic();
    BattleHeroCell* MakeCell(const BattleHero& hero, plat::GameObject* layer, plat::Vec3 at, bool tibu);
    BattleHeroCell* ViewOf(int camp, int pos, const char* where) const;
    void Schedule(TimeLineCall call, float baseDelay, EventParam param = {});
    // Creates and starts an effect; false when none could be started.
    bool LaunchEffect(plat::GameObject* eft, const StaticSkillVo* sound, BattleHeroCell* actor,
                      std::vector<plat::Vec3> ends, CallFunction hit);
    static void Trace(const std::string& step);
    // The result routing by battle type (after the common steps of WaitResuet).
    void RouteResult();
    void RouteFuBen();
    void RouteFuBenFight(int type);
    void StoreDrop();
    plat::GameObject* OpenPanel(PANEL_ID id);
    // Opens the common result screen; false when it did not open.
    class BattleResultPanel* OpenResult();
    void FillOther(PANEL_ID id, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args);
    void CloseResultAgain();
    void ShowDrops();
    void UseHide();
    const std::vector<BattleHero>& WinnerHeros() const;

    std::set<int> missingSkills_;
    // Counts the replays this view has begun: an effect still in flight from an earlier record
    // finds another number and its hit is dropped.
    int replay_ = 0;
    plat::Vec3 restPosition_{};
};
