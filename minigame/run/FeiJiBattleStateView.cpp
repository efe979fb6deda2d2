/*
 * Draws the run's distance bar, fuel gauge and speed dial from values pushed in by its caller.
 * Init sets the three maxima first, because the Update methods divide by them, and then draws the
 * starting state through those same methods. Box markers are rebuilt as a whole from the box table
 * and the role's claimed list, at Init and again on each FeiJiUpdateBox event. OnFrame only drives
 * the low-fuel warning, from the fuel value last stored by UpdateFuel. The speed group slides in
 * with GameStart and out on the game over event.
 */
#include "minigame/run/FeiJiBattleStateView.h"

#include <algorithm>
#include <cmath>

#include "core/FrameCenterManager.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr float kBlinkStep = 0.08f;
// One shared height and two x positions for the speed group: off to the left at -500, on show at
// -337.
constexpr float kSpeedY = 63, kSpeedOut = -500, kSpeedIn = -337;

// Moves a marker along the bar only: its y stays as laid out, and z is set to 0.
void PlaceX(const plat::Ref<plat::GameObject>& go, float x) {
    if (plat::GameObject* g = go.Get()) g->SetLocalPosition({x, g->localPosition().y, 0});
}
const StaticFeiJiBoxPool* Boxes() {
    return StaticDataPool::instance ? StaticDataPool::instance->staticFeiJiBoxPool.get() : nullptr;
}
} // namespace

void FeiJiBattleStateView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("TopContainer", TopContainer);
    v.Field("imgDi", imgDi);
    v.Field("imgDisBar", imgDisBar);
    v.Field("SprNowDis", SprNowDis);
    v.Field("txtNowDis", txtNowDis);
    v.Field("SprTarget", SprTarget);
    v.Field("txtTarget", txtTarget);
    v.Field("txtMax", txtMax);
    v.Field("imgFuelBar", imgFuelBar);
    v.Field("iconwk", iconwk);
    v.Field("groupSpeedContainer", groupSpeedContainer);
    v.Field("imgSpeed", imgSpeed);
    v.Field("txtSpeed", txtSpeed);
}

std::string FeiJiBattleStateView::DistanceText(float distance) {
    // Both forms cut off the fraction: 123.9 gives "123m" and 123456 gives "123km".
    if (distance < 100000) return std::to_string(int64_t(distance)) + "m";
    return std::to_string(int64_t(distance / 1000)) + "km";
}

int FeiJiBattleStateView::BarWidth() const {
    const plat::UIWidget* top = TopContainer.Get();
    return top ? top->width() : 0;
}

void FeiJiBattleStateView::Start() {
    // The list is not emptied here: the run's Init may already have placed markers, and a
    // marker dropped from the list would never be taken down again.
    // The sprite's kind is no template field, so the gauge is made a vertical fill here.
    if (plat::UISprite* gauge = imgFuelBar.Get()) {
        gauge->SetType(plat::SpriteType::Filled);
        gauge->SetFillDirection(plat::FillDirection::Vertical);
    }
    listeners_.Add(GameEventTypeDefine::FeiJiBattleGameOver, CallBackFunctionWithObject(this, &FeiJiBattleStateView::GameOver));
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateBox, CallBackFunctionWithObject(this, &FeiJiBattleStateView::UpdateBox));
    if (FrameCenterManager::instance)
        FrameCenterManager::instance->AddListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleStateView::OnFrame));
    // Parked at the out position, so the group is not on show before GameStart slides it in.
    if (plat::TweenPosition* t = groupSpeedContainer.Get()) t->gameObject()->SetLocalPosition({kSpeedOut, kSpeedY, 0});
}

void FeiJiBattleStateView::Init(float target, float fuel, float speed) {
    targetDistance = target;
    const StaticFeiJiBoxPool* boxes = Boxes();
    // The bar's full length stands for this distance; 40000 is the fallback when the box table is
    // not loaded.
    maxDistance = boxes ? boxes->GetMaxDis(target) : 40000.f;
    ScreenKit::Text(txtMax, DistanceText(maxDistance));
    maxFuel = fuel;
    maxSpeed = speed;
    // The best-distance marker sits at its share of the bar: a target of 10000 on a 40000 bar that
    // is 600 wide lands at x 150. A maximum of zero puts it at the left end instead of dividing by
    // zero.
    PlaceX(SprTarget, maxDistance > 0 ? target / maxDistance * float(BarWidth()) : 0.f);
    ScreenKit::Text(txtTarget, DistanceText(target));
    UpdateSpeed(0);
    UpdateDistance(0);
    UpdateFuel(fuel);
    if (plat::UISprite* warn = iconwk.Get()) warn->SetAlpha(0);
    // Last, because the markers are placed relative to maxDistance.
    UpdateBox();
}

void FeiJiBattleStateView::UpdateFuel(float fuel) {
    nowFuel = fuel;
    if (plat::UISprite* gauge = imgFuelBar.Get()) gauge->SetFillAmount(maxFuel > 0 ? fuel / maxFuel : 0.f);
}

void FeiJiBattleStateView::UpdateSpeed(float speed) {
    // Capped at 1 so the needle stops at the end of the dial, while the label below still prints
    // the real speed.
    const float share = maxSpeed > 0 ? std::min(speed / maxSpeed, 1.f) : 0.f;
    // The needle turns from 155 degrees at rest to -145 at full speed; half speed gives 5.
    if (plat::UISprite* needle = imgSpeed.Get()) needle->gameObject()->SetLocalEulerAngles({0, 0, share * -300 + 155});
    ScreenKit::Text(txtSpeed, std::to_string(int64_t(speed)) + "m/s");
}

void FeiJiBattleStateView::UpdateDistance(float distance) {
    nowDistance = distance;
    ScreenKit::Text(txtNowDis, DistanceText(distance));
    const int full = imgDi ? imgDi->width() : 0;
    // Past the maximum, the else branch pins the marker at the right end, fills the bar and lets
    // the end label count up with the run. The separate current-distance label is hidden there, as
    // it would print the same number. A maximum of zero also goes that way, which avoids the
    // division.
    if (nowDistance <= maxDistance && maxDistance > 0) {
        if (plat::UISprite* bar = imgDisBar.Get())
            bar->SetWidth(int(std::floor(nowDistance / maxDistance * float(full - 30) + 30)));
        PlaceX(SprNowDis, nowDistance / maxDistance * float(BarWidth()));
        if (plat::UILabel* l = txtNowDis.Get()) l->gameObject()->SetActive(true);
    } else {
        PlaceX(SprNowDis, float(BarWidth()));
        if (plat::UISprite* bar = imgDisBar.Get()) bar->SetWidth(full);
        ScreenKit::Text(txtMax, DistanceText(distance));
        if (plat::UILabel* l = txtNowDis.Get()) l->gameObject()->SetActive(false);
    }
}

void FeiJiBattleStateView::UpdateBox(const EventParam&) {
    // Old markers go first, even if the early return below then prevents new ones; a marker
    // already destroyed elsewhere yields null and is skipped.
    for (const plat::ObjRef& ref : sprBaoXiangLst)
        if (auto* go = static_cast<plat::GameObject*>(ref.Get()); go && go->runtime()) go->runtime()->Destroy(go);
    sprBaoXiangLst.clear();
    const StaticFeiJiBoxPool* boxes = Boxes();
    plat::UIWidget* top = TopContainer.Get();
    if (!boxes || !top || maxDistance <= 0) return;
    const FeiJiRoleVo* role = FeiJiDataPool::instance ? &FeiJiDataPool::instance->feiJiroleVo : nullptr;
    const std::vector<const StaticFeiJiBoxVo*> rows = boxes->GetStaticDataVo(maxDistance);
    // Walks the rows backwards, so the marker of the first table row is created last and is the
    // one sprBaoXiang ends up holding.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int32_t dis = (*it)->distance;
        // Without role data no box counts as claimed, and every row gets a marker.
        if (role && std::find(role->boxList.begin(), role->boxList.end(), dis) != role->boxList.end()) continue;
        // Multiplied in 64 bits, so a large distance times the bar width cannot overflow an int.
        const float x = float(int64_t(dis) * BarWidth()) / maxDistance;
        if (plat::GameObject* box = Tools::CreateSceneObject(kBoxPath, top->gameObject(), {x, -29, 0}, {1, 1, 1})) {
            sprBaoXiang = box;
            sprBaoXiangLst.emplace_back(box);
        }
    }
}

void FeiJiBattleStateView::Slide(float fromX, float toX) {
    plat::TweenPosition* t = groupSpeedContainer.Get();
    if (!t) return;
    t->ResetToBeginning();
    t->from = {fromX, kSpeedY, 0};
    t->to = {toX, kSpeedY, 0};
    t->duration = 1;
    // Reset again now that the new end points are set, so the tween starts from the new from
    // position.
    t->ResetToBeginning();
    t->PlayForward();
}

void FeiJiBattleStateView::GameStart() { Slide(kSpeedOut, kSpeedIn); }

// Runs on the event that FeiJiBattleResultPanel sends once the server has accepted the run.
void FeiJiBattleStateView::GameOver(const EventParam&) { Slide(kSpeedIn, kSpeedOut); }

void FeiJiBattleStateView::OnFrame() {
    plat::UISprite* warn = iconwk.Get();
    if (!warn) return;
    // At exactly 30 percent the warning already blinks: with a maximum of 100, fuel 30 blinks and
    // 31 hides it.
    if (nowFuel > maxFuel * 3 / 10) {
        warn->SetAlpha(0);
        return;
    }
    const float p = FeiJiBattlePanel::instance ? FeiJiBattlePanel::instance->P() : 1.f;
    const float a = warn->alpha();
    // The direction flips only at the ends, and ifAn keeps it from frame to frame; true means
    // fading out.
    if (a >= 1) ifAn = true;
    else if (a < 0) ifAn = false;
    // The step is divided by the battle panel's P(), so a larger value makes each frame's change
    // smaller; without a panel it counts as 1.
    warn->SetAlpha(a + (ifAn ? -kBlinkStep : kBlinkStep) / p);
}

void FeiJiBattleStateView::OnDestroyed() {
    listeners_.RemoveAll();
    // A newly built CallFunction serves here, naming the same object and method that Start
    // registered.
    if (FrameCenterManager::instance)
        FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleStateView::OnFrame));
}
