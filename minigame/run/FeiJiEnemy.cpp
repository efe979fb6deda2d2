/*
 * Runs one obstacle from creation to its return to the pool. Create copies its table row and picks
 * animation or icon, then a frame callback moves it down until it passes its end height. A hit
 * swaps that callback for a spinning exit, and a conversion puts a pickup in its place. Exits ask
 * the battle panel to remove the role, while DestroyRole gives the animation and the object back
 * and drops the callbacks. The object is reused, so Create must undo what an earlier use left on
 * it.
 */
#include "minigame/run/FeiJiEnemy.h"

#include <cmath>

#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/panels/FeiJiMainPanel.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "minigame/run/FeiJiFlyEffect.h"
#include "minigame/run/FeiJiItem.h"
#include "minigame/run/FeiJiRocket.h"
#include "minigame/run/ObjectPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/UISprite.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticDataPool.h"

namespace {
// Only three limits are needed for a struck obstacle: every branch of FrameDie moves it upward, so
// it cannot leave at the bottom.
constexpr float kLeftBound = -1280, kRightBound = 2000, kTopBound = 3040;

void Sound(const char* name) {
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->PlayYinXiao("", name, true);
}
// Without a rocket this gives 0, so the distance checks then measure from local height 0.
float RocketY(const FeiJiBattlePanel& run) {
    const FeiJiRocket* r = run.rocket.Get();
    return r ? r->gameObject()->localPosition().y : 0.f;
}
} // namespace

FeiJiEnemy::FeiJiEnemy() = default;
FeiJiEnemy::~FeiJiEnemy() = default;

void FeiJiEnemy::Fields(plat::FieldVisitor& v) {
    FeiJiBattleRole::Fields(v);
    v.Field("icon", icon);
    v.Field("groupAnimContainer", groupAnimContainer);
}

// The animation name also serves as the sprite name. The sprite is set before it is resized,
// because the size comes from the current sprite.
void FeiJiEnemy::ShowIcon() {
    plat::UISprite* s = icon.Get();
    if (!s) return;
    s->gameObject()->SetActive(true);
    s->SetSpriteName(staticVo.anim);
    s->MakePixelPerfect();
    s->gameObject()->SetLocalScale({2, 2, 1});
}

void FeiJiEnemy::Create(int32_t id, float startX, float startY, float endY) {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    plat::GameObject* go = gameObject();
    // A reused object may still carry the tilt FrameDie gave it.
    go->SetLocalEulerAngles({0, 0, 0});
    go->SetLocalScale({0.5f, 0.5f, 1});
    ifLeft = plat::Random::Shared().Value() > 0.5f;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticFeiJiEnemyVo* row = t && t->staticFeiJiEnemyPool ? t->staticFeiJiEnemyPool->GetStaticDataVo(id) : nullptr;
    staticVo = row ? *row : StaticFeiJiEnemyVo{};
    anim.reset();
    if (!staticVo.anim.empty() && ObjectPool::instance) {
        const plat::Vec3 at = staticVo.anim == "xiaoren03" ? plat::Vec3{70, -70, 0} : plat::Vec3{0, 0, 0};
        anim = ObjectPool::instance->GetAnim(kAnimRoot + staticVo.anim, groupAnimContainer.Get(), at);
        anim->eftView.Resume();
    }
    if (plat::UISprite* s = icon.Get()) s->gameObject()->SetActive(false);
    // OnFrame swaps icon and animation only when an animation exists, so without one the choice
    // made here stays.
    if (run && run->addSpeedExTime > 0) {
        ShowIcon();
        if (anim) anim->SetActive(false);
    }
    // The position must be set before the conversion test, since ChangeItem puts the pickup where
    // this object stands.
    go->SetLocalPosition({startX, startY, 0});
    speed = staticVo.speed;
    end = endY;
    if (run && run->changeItemDis > std::fabs(RocketY(*run) - startY)) {
        StaticFeiJiItemVo conversion = FeiJiItem::ConversionRow();
        conversion.param1 = run->changeItemVo.param1;
        // The distance was already tested against changeItemDis, so the range is made huge to let
        // ChangeItem's own check pass.
        conversion.param2 = 999999999;
        ChangeItem(conversion);
        // Returning here keeps the fall callback off an object that has just been given up.
        return;
    }
    FlyIntoScreen();
}

void FeiJiEnemy::FlyIntoScreen() { AddFrame(Fall()); }

void FeiJiEnemy::FlyOutScreen() {
    if (FeiJiBattlePanel* run = FeiJiBattlePanel::instance) run->DestroyRole(this);
}

void FeiJiEnemy::OnFrame() {
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!run) return;
    const float dt = FrameDt();
    const float p = run->P();
    plat::UISprite* s = icon.Get();
    // Testing the animation's active state makes each swap happen once, when the boost starts or
    // ends, not on every frame.
    if (run->addSpeedExTime <= 0 && anim && !anim->ActiveSelf()) {
        anim->SetActive(true);
        if (s) s->gameObject()->SetActive(false);
    } else if (run->addSpeedExTime > 0 && anim && anim->ActiveSelf()) {
        anim->SetActive(false);
        ShowIcon();
    }
    plat::GameObject* go = gameObject();
    plat::Vec3 at = go->localPosition();
    at.y -= dt * speed * run->rocketFlySpeed;
    // The drift does not depend on the scroll speed and stops once the run has ended, while the
    // fall above goes on.
    if (!run->gameEnd) at.x += (ifLeft ? -1.f : 1.f) * dt * staticVo.horizonSpeed / p;
    go->SetLocalPosition(at);
    if (at.y <= end) FlyOutScreen();
}

void FeiJiEnemy::TriggerObject(int zone) {
    isTrigger = true;
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!anim || !run || run->gameEnd) return;
    // The obstacle goes first, so a shield point or flight speed is already spent when the
    // rocket's Damage runs.
    Damage(zone);
    if (FeiJiRocket* r = run->rocket.Get()) r->Damage(zone);
}

void FeiJiEnemy::Damage(int zone) {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!run) return;
    // The fall callback must go before the exit callback is added, or both would move the obstacle
    // in the same frame.
    RemoveFrame(Fall());
    plat::GameObject* go = gameObject();
    // Protection is tested before the shield, so a protected rocket does not use up shield points.
    if (run->addSpeedExTime > 0 || run->wudiTime > 0 || run->ifWuDi) {
        Sound("wudizhuang");
        const int32_t gold = staticVo.gold;  // the struck row's, taken now
        FeiJiMainPanel* main = FeiJiMainPanel::instance;
        const plat::Vec3 to = main ? main->GoldIconPos() : plat::Vec3{};
        FeiJiBattleMap* m = run->map.Get();
        if (m) {
            // The callback runs about a second later, when this obstacle may be in use again, so
            // it captures only the number and looks the panels up afresh.
            FeiJiFlyEffect::Start(m->gameObject(), 3, FeiJiBattlePanel::kGoldPath, 1, go->localPosition(), to, 0.5f, 0.5f, [gold] {
                if (FeiJiMainPanel* mp = FeiJiMainPanel::instance) mp->AddTempGold(gold);
                if (FeiJiBattlePanel* r = FeiJiBattlePanel::instance) r->eatGold += gold;
            });
        }
        const plat::Vec3 at = go->localPosition();
        FeiJiDragonEffect::Create("FeiJi/Effect/boom", go->parent(), {at.x + 72, at.y + 66, 0}, 0.38f);
    } else if (run->fanghuzhaoTime > 0) {
        run->fanghuzhaoTime -= 1;
    } else {
        run->crashCost += staticVo.fuelCost;
        // Speed stops at zero: 30 with a cost of 50 gives 0, not -20.
        run->flySpeed = std::max(0.f, run->flySpeed - float(staticVo.speedCost));
        if (FeiJiBattleMap* m = run->map.Get()) m->ZhenPing();
        Sound("zhuangji");
    }
    AddFrame(Die());
    index = zone;
}

void FeiJiEnemy::FrameDie() {
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!run) return;
    const float dt = FrameDt();
    const float p = run->P();
    plat::GameObject* go = gameObject();
    const plat::Vec3 e = go->localEulerAngles();
    // The turn is 30 degrees per call, twelve calls to a full circle, whereas the movement below
    // scales with frame time.
    go->SetLocalEulerAngles({e.x, e.y, e.z + 30});
    plat::Vec3 at = go->localPosition();
    // Zones 1 and 3 throw it up and left, 2 and 4 up and right, and other zones straight up at
    // twice the climb.
    if (index == 1 || index == 3) {
        at.x -= 2000 * dt / p;
        at.y += 1000 * dt / p;
    } else if (index == 2 || index == 4) {
        at.x += 2000 * dt / p;
        at.y += 1000 * dt / p;
    } else {
        at.y += 2000 * dt / p;
    }
    go->SetLocalPosition(at);
    if (at.x < kLeftBound || at.x > kRightBound || at.y > kTopBound) FlyOutScreen();
}

void FeiJiEnemy::ChangeItem(const EventParam& obj) {
    // A payload of another type casts to null and is ignored. In the row, param1 is the id of the
    // pickup to create and param2 the height range around the rocket.
    const StaticFeiJiItemVo* row = std::any_cast<StaticFeiJiItemVo>(&obj);
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!row || !run) return;
    const plat::Vec3 at = gameObject()->localPosition();
    if (!(std::fabs(RocketY(*run) - at.y) < float(row->param2))) return;
    FeiJiBattleMap* m = run->map.Get();
    plat::GameObject* pickup = ActivePool::instance && m
                                   ? ActivePool::instance->GetRes(FeiJiBattlePanel::kItemPath, m->groupSceneContainer.Get(),
                                                                  {0, 0, 0}, {1, 1, 1})
                                   : nullptr;
    if (FeiJiItem* item = pickup ? pickup->GetComponent<FeiJiItem>() : nullptr) {
        run->AddRole(item);
        item->Create(row->param1, at.x, at.y, -640);
    }
    // Converted while being created: it was never listed, so it is handed back here.
    const size_t before = run->RoleCount();
    run->DestroyRole(this);
    // An unchanged count tells an unlisted obstacle from a listed one. Cleaning up a listed one
    // here too could put the same object in the pool twice.
    if (run->RoleCount() == before) DestroyRole();
}

void FeiJiEnemy::Crash() { FlyOutScreen(); }

void FeiJiEnemy::DestroyRole(const EventParam&) {
    isTrigger = false;
    PushResource();
    ClearEvt();
}

void FeiJiEnemy::PushResource() {
    // The pool key is rebuilt from staticVo, so the row must still be the one Create loaded.
    // Dropping the pointer afterwards keeps a second call from returning the animation again.
    if (!staticVo.anim.empty() && anim && anim->eftView.view()) {
        anim->eftView.Stop();
        if (ObjectPool::instance) ObjectPool::instance->PushAnim(kAnimRoot + staticVo.anim, anim);
    }
    anim.reset();
    if (ActivePool::instance) ActivePool::instance->PutRes(FeiJiBattlePanel::kEnemyPath, gameObject());
}

void FeiJiEnemy::ClearEvt() {
    RemoveFrame(Fall());
    RemoveFrame(Die());
}

// Unlike PushResource, this destroys the view instead of returning it to the pool.
void FeiJiEnemy::DestroyAnim() {
    if (anim) anim->eftView.Destroy();
    anim.reset();
}
