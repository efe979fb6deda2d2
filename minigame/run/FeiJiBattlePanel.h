#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/BusListeners.h"
#include "startup/config/StaticFeiJiGameLevelPool.h"
#include "startup/config/StaticFeiJiItemPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class GameObject;
}
class DragRect;
class FeiJiBattleMap;
class FeiJiBattleRole;
class FeiJiBattleStateView;
class FeiJiRocket;

// The stage of the aeroplane run (1916), under the main panel, and the owner of all run state.
// A touch starts a run: the rocket climbs to the take-off line, takes off with a burst and a
// start boost, and flies while the world scrolls past; releasing the finger slows everything
// to 1/pauseSpeed and opens the pause panel. Fuel burns with flying time; when fuel and speed
// are both 0 the rocket explodes and the results panel reports the run. The map, rocket,
// status view and run objects read and write the fields below directly, through `instance`.
// Speeds and positions are stage units (x -360..360), distance in metres (units / 20).
class FeiJiBattlePanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiBattlePanel)

    static constexpr const char* kEnemyPath = "UI/FeiJi/FeiJiBattlePanel/Other/Enemy";
    static constexpr const char* kItemPath = "UI/FeiJi/FeiJiBattlePanel/Other/Item";
    static constexpr const char* kSceneItemPath = "UI/FeiJi/FeiJiBattlePanel/Other/SceneItem";
    static constexpr const char* kWarningPath = "UI/FeiJi/FeiJiBattlePanel/Other/ItemWarning";
    static constexpr const char* kGoldPath = "FeiJi/EffectPrefab/GoldSprite";
    static constexpr float kTakeOffY = -265;
    static constexpr float kPadY = -316;
    static constexpr int kRandomX = -9999;

    static FeiJiBattlePanel* instance;
    // The results (1922) and distance-tip (1925) panels take their arguments here once opened.
    static std::function<void(plat::GameObject* panel, float distance, int fuelTime, int addSpeedTime)> createResult;
    static std::function<void(plat::GameObject* panel, int endDis)> createDistanceTip;

    FeiJiBattlePanel();
    ~FeiJiBattlePanel() override;
    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override;

    void Init();
    void OnTouchBegin();
    void OnTouchMove(plat::Vec2 delta);
    void OnTouchEnd(bool showTask);
    // The back key over the mini-game while a run is under way: pauses it as a lifted finger
    // does, with the pause panel, and holds while a crashed run waits for its result, so that
    // no press throws a run away. False when no run is under way.
    bool TakeBack();
    void OnFrame();
    void AddSpeedEx(int32_t a, int32_t s, float t);
    void ResetSpeedEx();
    void OpenMagnet(const StaticFeiJiItemVo& vo);
    void ChangeItem(const EventParam& param);
    void OnJiaSuBig(const EventParam& obj);
    void CreateEnemy(int32_t id, int32_t x);
    void CreateItem(int32_t id, int32_t x);
    void CreateSceneItem(int32_t id, int32_t x);
    // Adds a taken object to `roles` once.
    void AddRole(FeiJiBattleRole* role);
    void DestroyRole(FeiJiBattleRole* role);
    void GameEnd();
    void OnShowBattleResult(const EventParam& = {});
    void GameOver(const EventParam& = {});
    void DestroyEft(const EventParam& obj);
    void FinishGuide(const EventParam& = {});

    // The slow-motion divisor: pauseSpeed while paused, else 1.
    float P() const { return gamePause ? float(pauseSpeed) : 1.f; }
    // Number of live run objects, for tests and the benchmark.
    size_t RoleCount() const { return roles.size(); }

    // Tuning.
    int32_t initSpeed = 60, maxSpeed = 640, pauseSpeed = 20, initFuel = 200000, addSpeed = 50, minusSpeed = 600;
    int32_t rocketDragSpeed = 1, fuelCost = 10, initwudiTime = 5, distanceFenMu = 20, initAddSpeed = 3000;
    float initAddSpeedTime = 0.2f;
    int32_t noFuelAddSpeed = 150;
    float initExTime = 2;
    int32_t initExSpeed = 1000, initEx = 1000;

    // Run state.
    float flySpeed = 1, rocketFlySpeed = 0, distance = 0, nowFuel = 0, flyCost = 0;
    int32_t crashCost = 0;
    float getFuel = 0;
    int32_t addSpeedEx = 0, maxSpeedEx = 0;
    float addSpeedExTime = 0, wudiTime = 0;
    int32_t nowAddSpeed = 0;
    float nowAddSpeedTime = 0;
    int32_t fuelTime = 0, addSpeedTime = 0;
    bool ifaddSpeedBig = false;
    std::vector<FeiJiAttributeVo> nowPiFuBuffType;
    float lastX = 0, stageX = 0, lastDisTime = 0;
    bool gameStart = false, gamePause = false, gameEnd = false;
    StaticFeiJiGameLevelVo nowGameLevel, nowGameLevelScene;
    std::vector<FeiJiRoleDetailVo> enemys, items, sceneItems;
    int enemyIndex = 0, itemIndex = 0, sceneItemIndex = 0;
    bool ifFly = false;
    float magnetTime = 0, magnetDis = 0;
    float levelUpRanYou = 0, levelUpAddSpeed = 0, levelUpWuDi = 1, fanghuzhaoTime = 0;
    double eatGold = 0;
    float changeItemDis = 0;
    StaticFeiJiItemVo changeItemVo;
    bool ifInitAddSpeed = false, ifGuide1 = false, ifWuDi = false;
    int32_t boxGold = 0, boxAddspeed = 0, boxInitspeed = 0, boxFuel = 0;
    std::vector<plat::Ref<FeiJiBattleRole>> roles;
    bool isNeedGuide = true;

    plat::Ref<FeiJiRocket> rocket;
    plat::Ref<FeiJiBattleMap> map;
    plat::Ref<FeiJiBattleStateView> battleStateView;
    plat::Ref<plat::GameObject> imgStart;
    plat::Ref<DragRect> dragArea;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void AttributeTerms(bool withBox);
    void TakeBoxBonus();
    void TakeOff();
    void Accelerate(float dt, float p);
    void ChangeSegments();
    void Spawn();
    plat::GameObject* Take(const char* path);
    // A pooled object of a kind for a row that exists (logged and nothing taken otherwise),
    // listed in `roles`.
    template <class Role>
    Role* TakeRole(const char* path, bool hasRow, const char* what, int32_t id);
    void BottomFlame(bool on);
    void Timed(void (FeiJiBattlePanel::*method)(const EventParam&), float delay, const EventParam& param = {});
    void CancelTimed();
    CallFunction Step();

    BusListeners listeners_;
};
