/*
 * Shows the state of a run on the player's rocket: the battle panel holds fuel, shields,
 * invulnerability and boost time, and the frame step reads them and switches flames, overlay and
 * effects to match. OnStart has to come before Init, which uses the height and the pip list
 * recorded there; FlyIntoScreen then picks the pips for this flight and starts the frame step. A
 * crash turns that step into a spinning climb until Revive. DestroyThis stops the step and the
 * pending timers, while the bus listeners stay until the component is destroyed.
 */
#include "minigame/run/FeiJiRocket.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// Alpha change per frame when P() is 1; OnFrame divides it by P() but does not scale it by frame
// time.
constexpr float kBlinkStep = 0.08f;

// Takes the pointer by reference so that the caller's field ends up null; JiaSuBig relies on that
// to see which effects it has to make again.
void EndEffect(std::shared_ptr<FeiJiDragonEffect>& effect) {
    if (!effect) return;
    effect->Destroy();
    effect.reset();
}
} // namespace

FeiJiRocket::FeiJiRocket() = default;
FeiJiRocket::~FeiJiRocket() = default;

void FeiJiRocket::Fields(plat::FieldVisitor& v) {
    FeiJiBattleRole::Fields(v);
    v.Field("btmEftContainer", btmEftContainer);
    v.Field("huoJianBaoZhaContainer", huoJianBaoZhaContainer);
    v.Field("leftEft0Container", leftEft0Container);
    v.Field("rightEft0Container", rightEft0Container);
    v.Field("rightEft1Container", rightEft1Container);
    v.Field("leftEft1Container", leftEft1Container);
    v.Field("groupRocketEftContainer", groupRocketEftContainer);
    v.Field("itemEftContainer", itemEftContainer);
    v.Field("fangHuZhaoContainer", fangHuZhaoContainer);
    v.Field("imgFHZ0", imgFHZ0);
    v.Field("imgFHZ1", imgFHZ1);
    v.Field("imgFHZ2", imgFHZ2);
    v.Field("imgFHZ3", imgFHZ3);
    v.Field("imgFHZ4", imgFHZ4);
    v.Field("imgWuDi", imgWuDi);
    v.Field("imgJiaSu", imgJiaSu);
    v.Field("cebianhuoyanScale", cebianhuoyanScale);
}

plat::UISprite* FeiJiRocket::Sprite() const { return imgJiaSu.Get(); }

void FeiJiRocket::OnStart() {
    // The order matters: the pip at index i stands for shield i + 1 in both FlyIntoScreen and
    // ShowPips.
    allFHZs = {imgFHZ0, imgFHZ1, imgFHZ2, imgFHZ3, imgFHZ4};
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, CallBackFunctionWithObject(this, &FeiJiRocket::UpdateSkin));
    listeners_.Add(GameEventTypeDefine::FeiJiJiaSuBig, CallBackFunctionWithObject(this, &FeiJiRocket::JiaSuBig));
    initRocketY = gameObject()->localPosition().y;
}

void FeiJiRocket::Init() {
    plat::GameObject* go = gameObject();
    go->SetLocalEulerAngles({0, 0, 0});
    nofuel = ifCrash = false;
    if (plat::UISprite* w = imgWuDi.Get()) w->SetAlpha(0);
    // The height returns to its start while x stays where the rocket last was.
    go->SetLocalPosition({go->localPosition().x, initRocketY, 0});
    go->SetLocalScale({1, 1, 1});
    UpdateSkin();
    JiaSuBig(false);
    for (const auto& pip : allFHZs)
        if (plat::UISprite* s = pip.Get()) s->gameObject()->SetActive(false);
    ScreenKit::Show(fangHuZhaoContainer, false);
}

// Ends the old tail effect before making the new one, so weiyanEft holds one flame at a time. The
// new effect has its default scale; ChangeFire sets the scale afterwards.
void FeiJiRocket::Flame(const char* name) {
    EndEffect(weiyanEft);
    weiyanEft = FeiJiDragonEffect::Create(name, btmEftContainer.Get(), {0, 0, 0}, 0);
}

void FeiJiRocket::FlyIntoScreen() {
    UpdateSkin();
    Flame("FeiJi/Effect/huojianman");
    ScreenKit::Show(btmEftContainer, false);
    FHZs.clear();
    const float shields = FeiJiBattlePanel::instance ? FeiJiBattlePanel::instance->fanghuzhaoTime : 0.f;
    // A part of a shield counts as a whole pip: 2 gives indices 0 and 1, 2.5 gives 0, 1 and 2, and
    // the five sprites are the ceiling. ShowPips later switches just the pips collected here, so
    // this list bounds what a flight can show.
    for (size_t i = 0; i < allFHZs.size() && shields > float(i); ++i) FHZs.push_back(allFHZs[i]);
    for (const auto& pip : FHZs)
        if (plat::UISprite* s = pip.Get()) s->gameObject()->SetActive(true);
    ScreenKit::Show(fangHuZhaoContainer, true);
    AddFrame(Step());
}

void FeiJiRocket::ChangeFire() {
    Flame(btmhuoyancolor == 1 ? "FeiJi/Effect/huojianpenlanhuo" : "FeiJi/Effect/huojianpenhuo");
    weiyanEft->SetEffectScale(cebianhuoyanScale, cebianhuoyanScale);
}

// Stores the flame's scale and colour without touching a burning flame; they take effect at the
// next ChangeFire. With no player data the points count as 0, and a missing skin row leaves the
// sprite as it is.
void FeiJiRocket::UpdateSkin(const EventParam&) {
    const StaticDataPool* t = StaticDataPool::instance;
    const FeiJiRoleVo* role = FeiJiDataPool::instance ? &FeiJiDataPool::instance->feiJiroleVo : nullptr;
    if (plat::UISprite* skin = imgJiaSu.Get(); skin && t && t->staticFeiJiPiFuPool && role)
        if (const StaticFeiJiPiFuVo* row = t->staticFeiJiPiFuPool->GetStaticDataVo(role->nowPiFu))
            skin->SetSpriteName(row->icon + "01");
    const int32_t points = role ? role->chengjiu : 0;
    const StaticFeiJiChengJiuVo* speedRow = FeiJiBattleMap::Reached(3, points);
    // An add of 20 gives scale 120, while 19 or no row reached gives 100.
    cebianhuoyanScale = speedRow && speedRow->add >= 20 ? 120.f : 100.f;
    // Without a fuel row reached the flame stays ordinary.
    const StaticFeiJiChengJiuVo* fuelRow = FeiJiBattleMap::Reached(1, points);
    // An add of 15, or of 20 and more, picks flame 1; 16 to 19 stay with flame 0.
    btmhuoyancolor = fuelRow && (fuelRow->add == 15 || fuelRow->add >= 20) ? 1 : 0;
}

// The parameter must hold exactly a bool, since any_cast matches no other type and the call is
// then ignored. Repeating a state is harmless: switching on skips effects that exist, and
// switching off skips those already null.
void FeiJiRocket::JiaSuBig(const EventParam& param) {
    const bool* on = std::any_cast<bool>(&param);
    if (!on) return;
    if (*on) {
        ScreenKit::Show(groupRocketEftContainer, true);
        // Pairs the address of each field with its container so that the loop can fill the field
        // itself. The numbering runs left 0, right 0, right 1, left 1.
        const std::pair<std::shared_ptr<FeiJiDragonEffect>*, plat::GameObject*> keli[] = {
            {&keliEft0, leftEft0Container.Get()},
            {&keliEft1, rightEft0Container.Get()},
            {&keliEft2, rightEft1Container.Get()},
            {&keliEft3, leftEft1Container.Get()}};
        for (const auto& [effect, parent] : keli)
            if (!*effect && parent) *effect = FeiJiDragonEffect::Create("FeiJi/Effect/DaJiaSu/keli", parent, {0, 0, 0}, 0);
        if (!rocketEft && groupRocketEftContainer) {
            rocketEft = FeiJiDragonEffect::Create("FeiJi/Effect/DaJiaSu/jisuhuojian", groupRocketEftContainer.Get(), {0, 0, 0}, 0);
            rocketEft->SetEffectScale(50, 50);
        }
    } else {
        ScreenKit::Show(groupRocketEftContainer, false);
        for (auto* effect : {&keliEft0, &keliEft1, &keliEft2, &keliEft3, &rocketEft}) EndEffect(*effect);
    }
}

// Sets the target tilt to zero whatever the argument, so OnFrame brings a remaining tilt back
// upright.
void FeiJiRocket::UpdateRotation(float) { rotateDelta = 0; }

void FeiJiRocket::ShowPips() {
    const float shields = FeiJiBattlePanel::instance ? FeiJiBattlePanel::instance->fanghuzhaoTime : 0.f;
    for (size_t i = 0; i < FHZs.size(); ++i)
        if (plat::UISprite* s = FHZs[i].Get()) s->gameObject()->SetActive(shields > float(i));
}

// Lowers no count itself: the pips are redrawn from the panel's fanghuzhaoTime, which must already
// hold the new value. The index plays no part.
void FeiJiRocket::Damage(int) { ShowPips(); }

void FeiJiRocket::GetItem(int type) {
    if (type != 2) return;
    plat::GameObject* eft = Tools::CreateSceneObject("FeiJi/EffectPrefab/chiyou_eft", gameObject(), {0, 0, 0}, {1, 1, 1});
    // The effect travels as an ObjRef, which DestroyEft tests before use. The rocket is the owner
    // of the event, so DestroyThis can cancel it along with its other timers.
    if (eft && TimeLine::GetInstance())
        TimeLine::GetInstance()->AddTimeEvent(TimeLineCall(this, &FeiJiRocket::DestroyEft), 3, plat::ObjRef(eft),
                                              plat::ObjRef(gameObject()));
}

void FeiJiRocket::DestroyEft(const EventParam& obj) {
    const plat::ObjRef* ref = std::any_cast<plat::ObjRef>(&obj);
    auto* go = ref ? static_cast<plat::GameObject*>(ref->Get()) : nullptr;
    if (go && go->runtime()) go->runtime()->Destroy(go);
}

// Remembers where the rocket was hit, because OnFrame moves it away from there from the next step
// on. Revive needs these coordinates and would otherwise put the rocket at 0, 0.
void FeiJiRocket::Crash() {
    ifCrash = true;
    const plat::Vec3 at = gameObject()->localPosition();
    FeiJiDragonEffect::Create("FeiJi/Effect/huojianbaozha", huoJianBaoZhaContainer.Get(), at, 0.9f);
    lastX = at.x;
    lastY = at.y;
}

void FeiJiRocket::Revive() {
    ifCrash = false;
    gameObject()->SetLocalEulerAngles({0, 0, 0});
    gameObject()->SetLocalPosition({lastX, lastY, 0});
}

void FeiJiRocket::DestroyThis() {
    RemoveFrame(Step());
    if (TimeLine* line = TimeLine::GetInstance()) line->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    if (auto* go = static_cast<plat::GameObject*>(jiasuEft.Get()); go && go->runtime()) go->runtime()->Destroy(go);
    jiasuEft = {};
    EndEffect(weiyanEft);
}

void FeiJiRocket::OnFrame() {
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!run) return;
    plat::GameObject* go = gameObject();
    const float dt = FrameDt();
    // Used as a divisor below, so it must not be zero.
    const float p = run->P();
    // While crashed, the rocket turns 30 degrees per frame and rises by 500 times the frame time,
    // for example 10 units at 0.02. The early return leaves fuel flame, tilt, ring and overlay as
    // they are.
    if (ifCrash) {
        plat::Vec3 e = go->localEulerAngles();
        go->SetLocalEulerAngles({e.x, e.y, e.z + 30});
        const plat::Vec3 at = go->localPosition();
        go->SetLocalPosition({at.x, at.y + 500 * dt, at.z});
        return;
    }
    // nofuel remembers which flame is burning, so a flame is made just when the fuel crosses zero
    // and not again in each frame.
    if (run->nowFuel > 0 && nofuel) {
        ChangeFire();
        nofuel = false;
    }
    if (run->nowFuel <= 0 && !nofuel) {
        Flame("FeiJi/Effect/meiyoule");
        nofuel = true;
    }
    // The tilt follows its target by 2 degrees per frame. On the way back to zero the step is cut
    // to what is left, so 5 goes to 3, 1 and 0; a full step would swing between 1 and -1 without
    // end.
    if (rotateDelta > 0 && rotatesDelta < rotateDelta) rotatesDelta += 2;
    else if (rotateDelta < 0 && rotatesDelta > rotateDelta) rotatesDelta -= 2;
    else if (rotateDelta == 0 && rotatesDelta != 0) rotatesDelta += rotatesDelta > 0 ? -std::min(2, rotatesDelta) : std::min(2, -rotatesDelta);
    go->SetLocalEulerAngles({0, 0, float(rotatesDelta)});
    if (plat::GameObject* ring = fangHuZhaoContainer.Get()) {
        const plat::Vec3 e = ring->localEulerAngles();
        ring->SetLocalEulerAngles({e.x, e.y, e.z + dt * 120 / p});
    }
    if (plat::UISprite* overlay = imgWuDi.Get()) {
        const float wudi = run->wudiTime;
        // From 4 upwards the overlay is solid, which also makes the blink start downwards from 1.
        // Between 0 and 4 ifWuDiAn carries the direction from frame to frame; with P() at 1 the
        // alpha runs 1, 0.92, 0.84 and so on.
        if (wudi >= 4) overlay->SetAlpha(1);
        else if (wudi <= 0) overlay->SetAlpha(0);
        else {
            const float a = overlay->alpha();
            if (a >= 1) ifWuDiAn = true;
            else if (a < 0) ifWuDiAn = false;
            overlay->SetAlpha(a + (ifWuDiAn ? -kBlinkStep : kBlinkStep) / p);
        }
    }
    auto* boostFlame = static_cast<plat::GameObject*>(jiasuEft.Get());
    // The reference itself tells whether the flame exists, so it is made once per boost. If
    // creation fails the reference stays empty and the next frame tries again.
    if (run->addSpeedExTime > 0 && !boostFlame) {
        if (plat::GameObject* eft = Tools::CreateSceneObject("FeiJi/EffectPrefab/huojianjiasu", itemEftContainer.Get(), {0, 0, 0},
                                                             {1, 1, 1}))
            jiasuEft = plat::ObjRef(eft);
    } else if (run->addSpeedExTime <= 0 && boostFlame) {
        if (boostFlame->runtime()) boostFlame->runtime()->Destroy(boostFlame);
        jiasuEft = {};
    }
}

// Both registrations call back into this object, so they must be gone before it is. The step is
// removed here too, for a rocket destroyed without DestroyThis.
void FeiJiRocket::OnDestroyed() {
    RemoveFrame(Step());
    listeners_.RemoveAll();
}
