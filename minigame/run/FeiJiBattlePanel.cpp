/*
 * Runs one flight from the first touch to the crash and holds the state that the flight changes.
 * OnTouchBegin starts a run or resumes a paused one and registers OnFrame as the per-frame step,
 * which steers, sets the speed, adds distance, spawns objects, burns fuel and refreshes the status
 * view, in that order. Once fuel and speed have both run out, GameEnd stops the rocket and
 * schedules the results panel. The FeiJiBattleGameOver event then leads to GameOver, which hands
 * back the live objects, reports the gold and calls Init for the next run. Most timers in the step
 * are divided by P(), so a pause slows them down and does not stop them.
 */
#include "minigame/run/FeiJiBattlePanel.h"

#include <algorithm>
#include <cmath>

#include "core/EventCenter.h"
#include "core/FrameCenterManager.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiTool.h"
#include "minigame/panels/FeiJiGuideManager.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattleStateView.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "minigame/run/FeiJiEnemy.h"
#include "minigame/run/FeiJiItem.h"
#include "minigame/run/FeiJiRocket.h"
#include "minigame/run/FeiJiSceneItem.h"
#include "minigame/run/ObjectPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "startup/config/StaticFeiJiEnemyPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/DragRect.h"
#include "ui/widgets/ScreenKit.h"

FeiJiBattlePanel* FeiJiBattlePanel::instance = nullptr;
std::function<void(plat::GameObject*, float, int, int)> FeiJiBattlePanel::createResult;
std::function<void(plat::GameObject*, int)> FeiJiBattlePanel::createDistanceTip;

namespace {
using E = GameEventTypeDefine;

const StaticDataPool* Tables() { return StaticDataPool::instance; }
const FeiJiRoleVo* Role() { return FeiJiDataPool::instance ? &FeiJiDataPool::instance->feiJiroleVo : nullptr; }
// Without a data pool the answer is 0, which leaves every term in AttributeTerms at its plain
// tuning value.
float Attribute(int32_t att, bool chengJiu, bool level) {
    return FeiJiDataPool::instance ? FeiJiDataPool::instance->GetAttribute(att, chengJiu, level) : 0.f;
}
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
void Sound(const char* name) {
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->PlayYinXiao("", name, true);
}
// The segment covering `dis`, or the empty one past the last band.
StaticFeiJiGameLevelVo Segment(const StaticFeiJiGameLevelPool* pool, float dis) {
    const StaticFeiJiGameLevelVo* row = pool ? pool->GetStaticDataVo(dis) : nullptr;
    return row ? *row : StaticFeiJiGameLevelPool::GetEmpty();
}
} // namespace

FeiJiBattlePanel::FeiJiBattlePanel() = default;

// The pointer is cleared only when it still names this panel, so a panel created later keeps its
// own registration.
FeiJiBattlePanel::~FeiJiBattlePanel() {
    if (instance == this) instance = nullptr;
}

void FeiJiBattlePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("initSpeed", initSpeed);
    v.Field("maxSpeed", maxSpeed);
    v.Field("pauseSpeed", pauseSpeed);
    v.Field("initFuel", initFuel);
    v.Field("addSpeed", addSpeed);
    v.Field("minusSpeed", minusSpeed);
    v.Field("rocketDragSpeed", rocketDragSpeed);
    v.Field("fuelCost", fuelCost);
    v.Field("initwudiTime", initwudiTime);
    v.Field("distanceFenMu", distanceFenMu);
    v.Field("initAddSpeed", initAddSpeed);
    v.Field("initAddSpeedTime", initAddSpeedTime);
    v.Field("noFuelAddSpeed", noFuelAddSpeed);
    v.Field("initExTime", initExTime);
    v.Field("initExSpeed", initExSpeed);
    v.Field("initEx", initEx);
    v.Field("rocket", rocket);
    v.Field("map", map);
    v.Field("battleStateView", battleStateView);
    v.Field("imgStart", imgStart);
    v.Field("dragArea", dragArea);
}

// The drag handlers hold a Ref and test it on every call, so a touch that arrives when the panel
// can no longer be resolved does nothing. OnDestroyed takes the handlers off again.
void FeiJiBattlePanel::SuperAwake() {
    instance = this;
    if (DragRect* drag = dragArea.Get()) {
        plat::Ref<FeiJiBattlePanel> self(this);
        drag->touchBegin = [self] {
            if (FeiJiBattlePanel* p = self.Get()) p->OnTouchBegin();
        };
        drag->touchMove = [self](plat::Vec2 delta) {
            if (FeiJiBattlePanel* p = self.Get()) p->OnTouchMove(delta);
        };
        drag->touchEnd = [self](bool showTask) {
            if (FeiJiBattlePanel* p = self.Get()) p->OnTouchEnd(showTask);
        };
    }
}

void FeiJiBattlePanel::Start() {
    BasePanel::Start();
    listeners_.Add(E::FeiJiBattleGameOver, CallBackFunctionWithObject(this, &FeiJiBattlePanel::GameOver));
    listeners_.Add(E::FeiJiChangeItem, CallBackFunctionWithObject(this, &FeiJiBattlePanel::ChangeItem));
    listeners_.Add(E::FeiJiJiaSuBig, CallBackFunctionWithObject(this, &FeiJiBattlePanel::OnJiaSuBig));
    Init();
}

// Adding and removing the frame listener both build their call here, so the two sides always name
// the same method.
CallFunction FeiJiBattlePanel::Step() { return CallFunction(this, &FeiJiBattlePanel::OnFrame); }

void FeiJiBattlePanel::Timed(void (FeiJiBattlePanel::*method)(const EventParam&), float delay, const EventParam& param) {
    if (TimeLine* line = TimeLine::GetInstance())
        line->AddTimeEvent(TimeLineCall(this, method), delay, param, plat::ObjRef(gameObject()));
}

// Lists every method that is handed to Timed. A new timed method needs its own line here, or its
// event stays scheduled after the panel is destroyed.
void FeiJiBattlePanel::CancelTimed() {
    if (TimeLine* line = TimeLine::GetInstance()) {
        line->RemoveTimeEvent(TimeLineCall(this, &FeiJiBattlePanel::OnShowBattleResult));
        line->RemoveTimeEvent(TimeLineCall(this, &FeiJiBattlePanel::FinishGuide));
        line->RemoveTimeEvent(TimeLineCall(this, &FeiJiBattlePanel::DestroyEft));
    }
}

// Turns percentages into run values. With attribute 1 at 10, boxFuel at 5 and initFuel at 200000,
// levelUpRanYou is 30000 and the tank starts at 230000. The box share is left out until the run
// begins, because TakeBoxBonus has not been called for it yet.
void FeiJiBattlePanel::AttributeTerms(bool withBox) {
    levelUpRanYou = (Attribute(1, true, true) + float(withBox ? boxFuel : 0)) * float(initFuel) / 100;
    levelUpAddSpeed = Attribute(3, true, true) * float(addSpeed) / 100;
    // A factor, not an amount: an attribute of 20 gives 1.2, so an initwudiTime of 5 becomes 6
    // seconds. It must be set before wudiTime, and Accelerate also uses it to stretch the start
    // boost.
    levelUpWuDi = Attribute(2, false, true) / 100 + 1;
    fanghuzhaoTime = Attribute(2, true, false);
    wudiTime = levelUpWuDi * float(initwudiTime);
    nowFuel = levelUpRanYou + float(initFuel);
}

// Puts the stage back on the pad, both from Start and at the end of GameOver. The frame step is
// removed here and comes back with the first touch, so nothing moves while the rocket waits.
void FeiJiBattlePanel::Init() {
    magnetTime = 0;
    ifaddSpeedBig = false;
    ifFly = false;
    eatGold = 0;
    distance = 0;
    const StaticDataPool* t = Tables();
    nowGameLevel = Segment(t ? t->staticFeiJiGameLevelPool.get() : nullptr, 0);
    nowGameLevelScene = Segment(t ? t->staticFeiJiGameLevelScenePool.get() : nullptr, 0);
    enemys = nowGameLevel.GetEnemyArr();
    items = nowGameLevel.GetItemArr();
    sceneItems = nowGameLevelScene.GetEnemyArr();
    rocketFlySpeed = getFuel = flyCost = 0;
    crashCost = 0;
    enemyIndex = itemIndex = sceneItemIndex = 0;
    fuelTime = addSpeedTime = 0;
    AttributeTerms(false);
    // The first touch copies this value into rocketFlySpeed, which is what lifts the rocket off
    // the pad.
    flySpeed = float(initSpeed);
    gameStart = gamePause = false;
    const FeiJiRoleVo* role = Role();
    if (FeiJiBattleStateView* view = battleStateView.Get())
        view->Init(role ? float(role->maxDistance) : 0.f, levelUpRanYou + float(initFuel), float(maxSpeed));
    if (FeiJiBattleMap* m = map.Get()) m->Create();
    if (FeiJiRocket* r = rocket.Get()) {
        r->Init();
        r->gameObject()->SetLocalPosition({0, kPadY, 0});
    }
    if (FrameCenterManager::fixInstance) FrameCenterManager::fixInstance->RemoveListener(plat::ObjRef(gameObject()), Step());
    if (plat::GameObject* img = imgStart.Get()) img->SetActive(true);
}

// Only one box counts, and the bonuses are not summed. The list is sorted ascending in the data
// pool itself and walked from its largest value down; the first value that has a table row
// supplies all four bonuses, and values without a row are passed over.
void FeiJiBattlePanel::TakeBoxBonus() {
    FeiJiRoleVo* role = FeiJiDataPool::instance ? &FeiJiDataPool::instance->feiJiroleVo : nullptr;
    const StaticDataPool* t = Tables();
    if (!role || role->boxList.empty() || !t || !t->staticFeiJiBoxPool) return;
    std::sort(role->boxList.begin(), role->boxList.end());
    for (auto it = role->boxList.rbegin(); it != role->boxList.rend(); ++it) {
        if (const StaticFeiJiBoxVo* box = t->staticFeiJiBoxPool->GetStaticDataVoByDis(*it)) {
            boxAddspeed = box->speed;
            boxFuel = box->fuel;
            boxGold = box->gold;
            boxInitspeed = box->initSpeed;
            return;
        }
    }
}

// Serves two cases: the block under !gameStart prepares a new run, while the lines around it also
// apply when a paused run is resumed.
void FeiJiBattlePanel::OnTouchBegin() {
    Dispatch("OnTouchBegin", [this] {
        plat::Runtime* rt = gameObject()->runtime();
        if (plat::GameObject* img = imgStart.Get()) img->SetActive(false);
        // Both positions start at the same point, so the first frame sees a drag of 0 and the
        // rocket does not jump to the finger.
        lastX = stageX = rt ? rt->input().pointerPosition().x : 0.f;
        lastDisTime = rt ? float(rt->clock().realtimeSinceStartup) : 0.f;
        // On resuming, this undoes the division made in OnTouchEnd. On a new run it has to come
        // before flySpeed is set to 0 below, or the climb would start with no speed.
        rocketFlySpeed = flySpeed;
        FeiJiRocket* r = rocket.Get();
        if (!gameStart) {
            nowPiFuBuffType.clear();
            const FeiJiRoleVo* role = Role();
            const StaticDataPool* t = Tables();
            if (role && role->nowPiFu != 0 && t && t->staticFeiJiPiFuPool)
                if (const StaticFeiJiPiFuVo* skin = t->staticFeiJiPiFuPool->GetStaticDataVo(role->nowPiFu))
                    nowPiFuBuffType = skin->atts;
            // Must come before AttributeTerms(true), which reads boxFuel.
            TakeBoxBonus();
            magnetTime = 0;
            nowAddSpeedTime = initAddSpeedTime;
            Sound("qifei");
            ifInitAddSpeed = false;
            AttributeTerms(true);
            flySpeed = 0;
            if (FrameCenterManager::fixInstance)
                FrameCenterManager::fixInstance->AddListener(plat::ObjRef(gameObject()), Step());
            gameStart = true;
            if (FeiJiBattleMap* m = map.Get()) m->ZhenPing();
            if (r) {
                // The smoke sits at the lower edge of the sprite: with the rocket at y -316 and a
                // sprite 200 high, it appears at -416. It is removed after one second.
                const plat::Vec3 at = r->gameObject()->localPosition();
                const plat::UISprite* spr = r->Sprite();
                const int half = spr ? spr->height() / 2 : 0;
                plat::GameObject* smoke = Tools::CreateSceneObject("FeiJi/EffectPrefab/dimianyanwu_eft", gameObject(),
                                                                   {at.x, at.y - float(half), 0}, {1, 1, 1});
                if (smoke) Timed(&FeiJiBattlePanel::DestroyEft, 1, plat::ObjRef(smoke));
            }
            // A second Init of the view, because the full tank now includes the fuel from the box.
            if (FeiJiBattleStateView* view = battleStateView.Get())
                view->Init(role ? float(role->maxDistance) : 0.f, nowFuel, float(maxSpeed));
            Raise(E::FeiJiBattleGameStart, this);
            if (r) {
                r->Init();
                r->FlyIntoScreen();
            }
            // The mere presence of a kind 6 attribute on the skin sets the flag; its amount is not
            // looked at.
            ifWuDi = std::any_of(nowPiFuBuffType.begin(), nowPiFuBuffType.end(),
                                 [](const FeiJiAttributeVo& b) { return b.att == 6; });
        }
        ScreenKit::Close(PANEL_ID::FeiJiPausePanel);
        gameEnd = false;
        gameStart = true;
        gamePause = false;
        BottomFlame(true);
    });
}

// The delta is ignored and only the latest pointer position is stored. OnFrame takes the
// difference to lastX, so several moves within one frame add up to a single steering step.
void FeiJiBattlePanel::OnTouchMove(plat::Vec2) {
    if (gameEnd) return;
    if (plat::Runtime* rt = gameObject()->runtime()) stageX = rt->input().pointerPosition().x;
}

// Also called by GameEnd, with gameEnd already set; then only the steering update and the flame
// are handled, and no pause begins.
void FeiJiBattlePanel::OnTouchEnd(bool showTask) {
    if (FeiJiBattleMap* m = map.Get()) m->UpdateX(0);
    if (!gameEnd) {
        gamePause = true;
        // A flight at 640 with a pauseSpeed of 20 drops to 32. OnFrame leaves this value alone
        // while gamePause is set.
        rocketFlySpeed = flySpeed / float(pauseSpeed);
        // While the guide panel is up the run still slows down, but the pause panel is not opened
        // along with it.
        const bool guideOpen = UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::FeiJiGuidePanel);
        if (showTask && !guideOpen) ScreenKit::Open(PANEL_ID::FeiJiPausePanel);
    }
    BottomFlame(false);
}

bool FeiJiBattlePanel::TakeBack() {
    if (!gameStart) return false;
    if (!gameEnd) OnTouchEnd(true);
    return true;
}

void FeiJiBattlePanel::BottomFlame(bool on) {
    if (FeiJiRocket* r = rocket.Get())
        if (plat::GameObject* flame = r->btmEftContainer.Get()) flame->SetActive(on);
}

// Reached once per run, in the first frame at or above kTakeOffY, because ifFly is set here and
// cleared only by Init.
void FeiJiBattlePanel::TakeOff() {
    FeiJiRocket* r = rocket.Get();
    if (r) FeiJiDragonEffect::Create("FeiJi/Effect/qibujiasu", r->btmEftContainer.Get(), {0, 0, 0}, 0.6f)->SetEffectScale(130, 130);
    if (FeiJiBattleMap* m = map.Get()) m->ZhenPing();
    if (r) r->ChangeFire();
    ifFly = true;
    if (FeiJiBattleStateView* view = battleStateView.Get()) view->GameStart();
    Sound("qifei");
    FeiJiGuideManager* guide = FeiJiGuideManager::instance;
    // ifGuide1 is not reset by Init, so only the first take-off of this panel can show the step,
    // and FinishGuide closes it two seconds later.
    if (guide && guide->nowStep == 0 && !ifGuide1) {
        guide->ShowGuide(1);
        Timed(&FeiJiBattlePanel::FinishGuide, 2);
    }
    ifGuide1 = true;
}

// Picks the acceleration for this frame and applies it to flySpeed. The opening kick alone nearly
// does the job: 0.2 seconds at 3000 adds 600 to the initial 60, and the cap holds the result at
// 640.
void FeiJiBattlePanel::Accelerate(float dt, float p) {
    if (nowAddSpeedTime > 0) {
        nowAddSpeed = initAddSpeed;
    } else {
        // boxAddspeed is a percentage on top of 100, and the fraction is dropped: 50 with a bonus
        // of 25 gives 62.5, stored as 62.
        nowAddSpeed = int32_t(float(addSpeed * (boxAddspeed + 100)) / 100);
        // The start boost fires once per run, in the first frame after the kick has run out. With
        // levelUpWuDi at 1.2 it lasts 2.4 seconds plus the skin's kind 3 share, and a boxInitspeed
        // of 50 raises its extra top speed from 1000 to 1500.
        if (!ifInitAddSpeed) {
            ifInitAddSpeed = true;
            const float base = initExTime * levelUpWuDi;
            const float time = base + FeiJiTool::GetAddValues(nowPiFuBuffType, 3, base);
            AddSpeedEx(initEx, int32_t((float(boxInitspeed) / 100 + 1) * float(initExSpeed)), time);
            Sound("jiasu");
            Raise(E::FeiJiJiaSuBig, true);
            // Remembers that the true event went out, so that OnFrame sends the matching false
            // event exactly once when the boost time is used up.
            ifaddSpeedBig = true;
        }
    }
    const float top = float(maxSpeed);
    if (addSpeedExTime > 0) {
        // Below normal top speed the boost and the normal rate add up; above it the boost works
        // alone. Growth stops within 2 of the raised limit, so with 640 and 1000 it ends at about
        // 1640.
        if (top + float(maxSpeedEx) - flySpeed > 2)
            flySpeed += dt * float(addSpeedEx + (flySpeed < top ? nowAddSpeed : 0)) / p;
    } else if (nowFuel > 0) {
        // The min and max make the speed land exactly on top from either side. Coming down from
        // 1640 at 600 per second takes about 1.7 seconds.
        if (flySpeed < top) flySpeed = std::min(top, flySpeed + (levelUpAddSpeed + float(nowAddSpeed)) * dt / p);
        else if (flySpeed > top) flySpeed = std::max(top, flySpeed - float(minusSpeed) * dt / p);
    } else {
        // With an empty tank the rocket coasts: from 640 at 150 per second it needs a little over
        // 4 seconds to stop, and fuel gained in that time lets it accelerate again.
        flySpeed = std::max(0.f, flySpeed - float(noFuelAddSpeed) * dt / p);
    }
}

// Runs on every step from the first touch until GameOver, including the second after a crash, when
// rocketFlySpeed is 0 and the gameEnd checks skip the flight part.
void FeiJiBattlePanel::OnFrame() {
    FeiJiRocket* r = rocket.Get();
    const plat::Runtime* rt = gameObject()->runtime();
    if (!r || !rt) return;
    plat::GameObject* rg = r->gameObject();
    const float dt = float(rt->clock().deltaTime);
    const float p = P();

    if (rg->localPosition().y >= kTakeOffY)
        if (FeiJiBattleMap* m = map.Get()) m->UpdateX((stageX - lastX) / float(rocketDragSpeed));
    // Updated even while steering is still locked below the take-off line; otherwise a drag made
    // during the climb would be applied in one jump afterwards.
    lastX = stageX;

    if (addSpeedExTime > 0) {
        addSpeedExTime -= dt / p;
    } else if (ifaddSpeedBig) {
        ifaddSpeedBig = false;
        Raise(E::FeiJiJiaSuBig, false);
    }

    if (!gameEnd) {
        float v;
        plat::Vec3 at = rg->localPosition();
        // Climb phase: flySpeed is held at initSpeed, and neither the kick, the magnet time nor
        // the fuel starts to run down. From -316 to -265 at 60 per second this takes about 0.85
        // seconds.
        if (at.y < kTakeOffY) {
            rg->SetLocalPosition({at.x, at.y + rocketFlySpeed * dt / p, 0});
            flySpeed = float(initSpeed);
            v = float(initSpeed);
        } else {
            if (!ifFly) TakeOff();
            nowAddSpeedTime -= dt / p;
            magnetTime -= dt / p;
            Accelerate(dt, p);
            v = flySpeed;
        }
        // Above top speed the rocket rises and grows; a boost without extra top speed has no
        // lift to divide by.
        if (v > float(maxSpeed) && maxSpeedEx > 0) {
            // Example with v at 1140, top 640 and maxSpeedEx 1000: o is 500. During the boost the
            // sine gives b of about 113, so y is -127 and the scale 1.35; afterwards the straight
            // line gives 80, so y is -160 and the scale 1.25. At the full extra speed both give
            // 160.
            const float o = v - float(maxSpeed);
            const float b = addSpeedExTime > 0 ? 160 * std::sin(1.57f * o / float(maxSpeedEx)) : 160 * o / float(maxSpeedEx);
            rg->SetLocalPosition({rg->localPosition().x, b - 240, 0});
            rg->SetLocalScale({1 + b / 320, 1 + b / 320, 1});
        }
        if (!gamePause && !gameEnd) rocketFlySpeed = flySpeed;
    }

    // Not divided by P(), because rocketFlySpeed already carries the slowdown of a pause. At 640
    // units per second and a divisor of 20 this adds 32 metres per second.
    distance += rocketFlySpeed * dt / float(distanceFenMu);
    if (!gameEnd) wudiTime -= dt / p;
    // Counts stage units flown, not seconds, so the effect started by ChangeItem runs out sooner
    // at higher speed.
    if (changeItemDis > 0) changeItemDis -= dt * rocketFlySpeed;
    // Comes before Spawn, so that a crossed boundary swaps the lists and resets the indices before
    // an entry is read from them.
    ChangeSegments();
    Spawn();

    // Fuel burns by the step's own time, so a hitch or a stay in the background costs nothing.
    if (!gameEnd && addSpeedExTime <= 0 && rg->localPosition().y >= kTakeOffY && nowFuel > 0)
        flyCost += dt * 1000 * float(fuelCost) / p;
    // Fuel is rebuilt from its parts on every step, so a change must go through getFuel, flyCost
    // or crashCost; a value written straight to nowFuel is lost here. With the default cost of 10,
    // flying burns 10000 per second, so 200000 lasts 20 seconds.
    nowFuel = std::max(0.f, getFuel + (levelUpRanYou + float(initFuel) - flyCost - float(crashCost)));
    if (nowFuel <= 0 && flySpeed <= 0 && !gameEnd) GameEnd();

    if (FeiJiBattleStateView* view = battleStateView.Get()) {
        view->UpdateFuel(nowFuel);
        view->UpdateSpeed(flySpeed);
        view->UpdateDistance(distance);
    }
    lastDisTime = float(rt->clock().realtimeSinceStartup);
}

void FeiJiBattlePanel::ChangeSegments() {
    const StaticDataPool* t = Tables();
    // An endDis of -1 marks a segment without an end. The tip is opened first because it needs the
    // endDis of the segment being left.
    if (nowGameLevel.endDis != -1 && distance > float(nowGameLevel.endDis)) {
        if (nowGameLevel.ifTip) {
            plat::GameObject* tip = ScreenKit::Open(PANEL_ID::FeiJiDistanceTipPanel);
            if (tip && createDistanceTip) createDistanceTip(tip, nowGameLevel.endDis);
        }
        nowGameLevel = Segment(t ? t->staticFeiJiGameLevelPool.get() : nullptr, distance);
        enemys = nowGameLevel.GetEnemyArr();
        items = nowGameLevel.GetItemArr();
        enemyIndex = itemIndex = 0;
    }
    // Scenery has its own table and its own boundaries, so it changes independently of obstacles
    // and pickups.
    if (nowGameLevelScene.endDis != -1 && distance > float(nowGameLevelScene.endDis)) {
        nowGameLevelScene = Segment(t ? t->staticFeiJiGameLevelScenePool.get() : nullptr, distance);
        sceneItems = nowGameLevelScene.GetEnemyArr();
        sceneItemIndex = 0;
    }
}

// Each list hands out at most one entry per step, and an entry's y is the distance at which it is
// due. The lists must be ordered by y, since an entry waits behind the one before it; two entries
// due at the same distance appear in consecutive steps.
void FeiJiBattlePanel::Spawn() {
    if (enemyIndex < int(enemys.size()) && distance >= enemys[size_t(enemyIndex)].y) {
        const FeiJiRoleDetailVo s = enemys[size_t(enemyIndex++)];
        CreateEnemy(s.id, s.x);
    }
    if (itemIndex < int(items.size()) && distance >= items[size_t(itemIndex)].y) {
        const FeiJiRoleDetailVo s = items[size_t(itemIndex++)];
        CreateItem(s.id, s.x);
    }
    if (sceneItemIndex < int(sceneItems.size()) && distance >= sceneItems[size_t(sceneItemIndex)].y) {
        const FeiJiRoleDetailVo s = sceneItems[size_t(sceneItemIndex++)];
        CreateSceneItem(s.id, s.x);
    }
}

void FeiJiBattlePanel::AddSpeedEx(int32_t a, int32_t s, float t) {
    if (addSpeedExTime <= 0) {
        addSpeedEx = a;
        maxSpeedEx = s;
    }
    addSpeedExTime = t;
}

// ifaddSpeedBig is left as it is, so the next OnFrame still sends the closing FeiJiJiaSuBig event.
void FeiJiBattlePanel::ResetSpeedEx() {
    addSpeedEx = maxSpeedEx = 0;
    addSpeedExTime = 0;
}

// param1 is the duration and param2 the reach. A second magnet restarts the time instead of adding
// to it, and the skin's kind 1 share is computed from param1.
void FeiJiBattlePanel::OpenMagnet(const StaticFeiJiItemVo& vo) {
    magnetDis = float(vo.param2);
    magnetTime = float(vo.param1) + FeiJiTool::GetAddValues(nowPiFuBuffType, 1, float(vo.param1));
    Raise(E::FeiJiMagnetStart, this);
}

void FeiJiBattlePanel::ChangeItem(const EventParam& param) {
    // The pointer form of any_cast yields null for any other payload, so an event with the wrong
    // content is ignored.
    const StaticFeiJiItemVo* row = std::any_cast<StaticFeiJiItemVo>(&param);
    if (!row) return;
    const StaticFeiJiItemVo vo = *row;
    if (FeiJiBattleMap* m = map.Get()) {
        FeiJiDragonEffect::Create("FeiJi/Effect/jinbizhadan", m->gameObject(), {0, 0, 0}, 0.3f);
        changeItemVo = vo;
        // A distance in stage units: a param2 of 6400 lasts 10 seconds at a speed of 640.
        changeItemDis = float(vo.param2);
        m->ZhenPing();
    }
    Sound("jinbizhadan");
    // Iterates over a copy, because a role that leaves through DestroyRole during its call would
    // change roles and invalidate the iterators. OnJiaSuBig does the same for the same reason.
    const std::vector<plat::Ref<FeiJiBattleRole>> live = roles;
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if (FeiJiBattleRole* role = it->Get()) role->ChangeItem(vo);
}

void FeiJiBattlePanel::OnJiaSuBig(const EventParam& obj) {
    const std::vector<plat::Ref<FeiJiBattleRole>> live = roles;
    for (const auto& ref : live)
        if (FeiJiBattleRole* role = ref.Get()) role->JiaSuBig(obj);
}

// Gives null when the pool, the map or its scene layer is not there; callers then create nothing
// for that entry.
plat::GameObject* FeiJiBattlePanel::Take(const char* path) {
    FeiJiBattleMap* m = map.Get();
    if (!ActivePool::instance || !m || !m->groupSceneContainer) return nullptr;
    return ActivePool::instance->GetRes(path, m->groupSceneContainer.Get(), {0, 0, 0}, {1, 1, 1});
}

// Pooled objects can be handed out again, and DestroyRole erases a single entry, so a double
// listing would leave a stale one behind.
void FeiJiBattlePanel::AddRole(FeiJiBattleRole* role) {
    if (!role) return;
    const plat::Ref<FeiJiBattleRole> ref(role);
    if (std::find(roles.begin(), roles.end(), ref) == roles.end()) roles.push_back(ref);
}

template <class Role>
Role* FeiJiBattlePanel::TakeRole(const char* path, bool hasRow, const char* what, int32_t id) {
    // Checked before Take, so that an unknown id does not draw an object from the pool that nobody
    // would set up.
    if (!hasRow) {
        plat::Log::Error(std::string("FeiJiBattlePanel: no ") + what + " row " + std::to_string(id));
        return nullptr;
    }
    plat::GameObject* go = Take(path);
    Role* role = go ? go->GetComponent<Role>() : nullptr;
    AddRole(role);
    return role;
}

void FeiJiBattlePanel::CreateEnemy(int32_t id, int32_t x) {
    const StaticDataPool* t = Tables();
    const bool row = t && t->staticFeiJiEnemyPool && t->staticFeiJiEnemyPool->GetStaticDataVo(id);
    FeiJiEnemy* enemy = TakeRole<FeiJiEnemy>(kEnemyPath, row, "obstacle", id);
    if (!enemy) return;
    // A pooled object may still carry the rotation of its previous use.
    enemy->gameObject()->SetLocalEulerAngles({0, 0, 0});
    const float startX = x == kRandomX ? plat::Random::Shared().Range(-1.f, 1.f) * 360 : float(x);
    enemy->Create(id, startX, 2640, -1040);
}

void FeiJiBattlePanel::CreateItem(int32_t id, int32_t x) {
    const StaticDataPool* t = Tables();
    const bool row = t && t->staticFeiJiItemPool && t->staticFeiJiItemPool->GetStaticDataVo(id);
    FeiJiItem* item = TakeRole<FeiJiItem>(kItemPath, row, "pickup", id);
    if (!item) return;
    // The random range is shifted by 20, so pickups start between -300 and 340, while obstacles
    // use -360 to 360.
    const float startX = x == kRandomX ? plat::Random::Shared().Range(-1.f, 1.f) * 320 + 20 : float(x);
    item->Create(id, startX, 2640, -1040);
}

void FeiJiBattlePanel::CreateSceneItem(int32_t id, int32_t x) {
    const StaticDataPool* t = Tables();
    // Scenery ids are looked up in the same table as obstacles; only the prefab, the component and
    // the start height differ.
    const bool row = t && t->staticFeiJiEnemyPool && t->staticFeiJiEnemyPool->GetStaticDataVo(id);
    FeiJiSceneItem* scenery = TakeRole<FeiJiSceneItem>(kSceneItemPath, row, "scenery", id);
    if (!scenery) return;
    const float startX = x == kRandomX ? plat::Random::Shared().Range(-1.f, 1.f) * 360 : float(x);
    scenery->Create(id, startX, 690, -1040);
}

void FeiJiBattlePanel::DestroyRole(FeiJiBattleRole* role) {
    if (!role) return;
    const plat::Ref<FeiJiBattleRole> ref(role);
    auto it = std::find(roles.begin(), roles.end(), ref);
    // Released once: a role no longer listed was already handed back.
    if (it == roles.end()) return;
    // Erased before the role is told, so a nested call for the same role finds nothing listed and
    // returns.
    roles.erase(it);
    role->DestroyRole({});
}

void FeiJiBattlePanel::GameEnd() {
    // Set first: it keeps OnTouchEnd below from starting a pause and stops OnFrame from ending the
    // run a second time.
    gameEnd = true;
    if (FeiJiRocket* r = rocket.Get()) r->Crash();
    rocketFlySpeed = 0;
    ResetSpeedEx();
    Timed(&FeiJiBattlePanel::OnShowBattleResult, 1);
    OnTouchEnd(false);
    ScreenKit::Close(PANEL_ID::FeiJiPausePanel);
    if (FeiJiBattleMap* m = map.Get()) m->ZhenPing();
    Sound("feichuanbaozha");
}

void FeiJiBattlePanel::OnShowBattleResult(const EventParam&) {
    plat::GameObject* panel = ScreenKit::Open(PANEL_ID::FeiJiBattleResultPanel);
    if (panel && createResult) createResult(panel, distance, fuelTime, addSpeedTime);
}

void FeiJiBattlePanel::GameOver(const EventParam&) {
    // The list is moved out before the roles are destroyed, so calls back into DestroyRole find
    // nothing to release twice. The clear gives the moved-from vector a defined empty state.
    const std::vector<plat::Ref<FeiJiBattleRole>> live = std::move(roles);
    roles.clear();
    for (const auto& ref : live)
        if (FeiJiBattleRole* role = ref.Get()) role->DestroyRole({});
    if (isNeedGuide)
        if (FeiJiGuideManager* guide = FeiJiGuideManager::instance) guide->ShowGuide(2);
    // Also 0: the server bounds what a run may claim.
    if (FeiJiDataPool* pool = FeiJiDataPool::instance) pool->EatGold(int32_t(std::floor(eatGold)));
    if (FeiJiRocket* r = rocket.Get()) r->DestroyThis();
    BottomFlame(false);
    if (FrameCenterManager::fixInstance) FrameCenterManager::fixInstance->RemoveListener(plat::ObjRef(gameObject()), Step());
    ScreenKit::Close(PANEL_ID::FeiJiPausePanel);
    if (FeiJiBattleMap* m = map.Get()) m->DestroyMap();
    // Last, because it calls Create on the map and Init on the rocket, both of which were just
    // torn down above.
    Init();
}

// The payload is an ObjRef, so an effect that has already gone resolves to null and is skipped.
void FeiJiBattlePanel::DestroyEft(const EventParam& obj) {
    const plat::ObjRef* ref = std::any_cast<plat::ObjRef>(&obj);
    auto* go = ref ? static_cast<plat::GameObject*>(ref->Get()) : nullptr;
    if (go && go->runtime()) go->runtime()->Destroy(go);
}

void FeiJiBattlePanel::FinishGuide(const EventParam&) {
    if (FeiJiGuideManager* guide = FeiJiGuideManager::instance) guide->FinishGuide(1);
}

// Removes every route by which a call could still reach the panel: touch handlers, bus listeners,
// timed events and the frame step. The base class follows at the end, once the panel's own parts
// are released.
void FeiJiBattlePanel::OnDestroyed() {
    if (DragRect* drag = dragArea.Get()) {
        drag->touchBegin = nullptr;
        drag->touchMove = nullptr;
        drag->touchEnd = nullptr;
    }
    if (ObjectPool::instance) ObjectPool::instance->ClearRes();
    if (ActivePool::instance) ActivePool::instance->ClearRes();
    if (FeiJiBattleMap* m = map.Get()) m->DestroyMap();
    if (FeiJiRocket* r = rocket.Get()) r->DestroyThis();
    listeners_.RemoveAll();
    ScreenKit::Close(PANEL_ID::FeiJiPausePanel);
    CancelTimed();
    if (FrameCenterManager::fixInstance) FrameCenterManager::fixInstance->RemoveListener(plat::ObjRef(gameObject()), Step());
    if (instance == this) instance = nullptr;
    BasePanel::OnDestroyed();
}
