/*
 * Turns each reward piece into a flight across the panel. A call to Create before Start is parked
 * in three parallel vectors, which Start plays and empties; later calls go straight to ShowFly.
 * ShowFly picks the flight from the piece's type: four currencies get a burst prefab aimed at
 * their counter, while other types get a copy of the template that carries an icon and is moved
 * and faded by its tweens. Each ShowFly call ends by restarting the one close timer, so the newest
 * flight decides when the panel goes.
 */
#include "ui/rewards/DropItemFlyPanel.h"

#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/rewards/ZuanShiEffect.h"

#include <charconv>

namespace {
constexpr float kLifeAfterFlight = 2.f;

// Reads the number in front of the first bar, so "14|0|200" gives 14. Text that does not start
// with a fitting number leaves 0, which matches no currency and takes the item branch.
int PieceType(const std::string& drop) {
    int type = 0;
    const size_t bar = drop.find('|');
    std::from_chars(drop.data(), drop.data() + (bar == std::string::npos ? drop.size() : bar), type);
    return type;
}
} // namespace

void DropItemFlyPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsJinBi", tsJinBi);
    v.Field("tsZuanShi", tsZuanShi);
    v.Field("tsJingYan", tsJingYan);
    v.Field("tsXueJing", tsXueJing);
    v.Field("tsItem", tsItem);
    v.Field("tsEft", tsEft);
    v.Field("tempTs", tempTs);
    v.Field("notichField", notichField);
}

void DropItemFlyPanel::Start() {
    if (plat::GameObject* field = notichField.Get())
        field->SetLocalPosition(GameMain::instance ? -GameMain::instance->notchSize : plat::Vec3{});
    // The three vectors are filled together in Create, so one index reads all of them. ShowFly is
    // called directly because ifStarted is still false here and Create would queue the piece
    // again.
    for (size_t i = 0; i < drops.size(); ++i) ShowFly(drops[i], positions[i], offsetLocalPositions[i]);
    drops.clear();
    positions.clear();
    offsetLocalPositions.clear();
    ifStarted = true;
}

void DropItemFlyPanel::Create(const std::string& drop, plat::Vec3 startPosition, plat::Vec3 offsetLocalPosition) {
    if (!ifStarted) {
        drops.push_back(drop);
        positions.push_back(startPosition);
        offsetLocalPositions.push_back(offsetLocalPosition);
        return;
    }
    ShowFly(drop, startPosition, offsetLocalPosition);
}

void DropItemFlyPanel::ShowFly(const std::string& drop, plat::Vec3 startPosition, plat::Vec3 offset) {
    const int type = PieceType(drop);
    // Brings the start point into this panel's local space, the space in which the item copy, a
    // child of the panel, is placed and tweened.
    const plat::Vec3 start = gameObject()->InverseTransformPoint(startPosition);
    const char* effect = nullptr;
    plat::GameObject* target = nullptr;
    switch (type) {
    case 1: effect = "UI/PublicPanel/ItemEft/JinBiEft"; target = tsJinBi.Get(); break;
    case 3: effect = "UI/PublicPanel/ItemEft/ZuanShiEft"; target = tsZuanShi.Get(); break;
    case 14: effect = "UI/PublicPanel/ItemEft/EXPEft"; target = tsJingYan.Get(); break;
    case 19: effect = "UI/PublicPanel/ItemEft/XueJingEft"; target = tsXueJing.Get(); break;
    default: break;
    }
    if (effect) {
        plat::GameObject* holder = tsEft.Get() ? tsEft.Get() : gameObject();
        plat::GameObject* go = PanelLoader::Instantiate(effect, holder);
        ZuanShiEffect* eft = go ? go->GetComponent<ZuanShiEffect>() : nullptr;
        if (eft && target) eft->Create(start, target->localPosition(), {});
    } else {
        // Bottom-bar targets are the main screen's bar buttons, whose points the hub supplies;
        // while no bar is up (a screen opened before the main screen) those pieces do not fly.
        plat::GameObject* to = nullptr;
        if (type == 5) to = tsItem.Get();
        plat::Vec3 toPos{};
        bool haveTarget = false;
        if (to) {
            toPos = to->localPosition();
            haveTarget = true;
        } else if (RewardHooks::hooks.bottomBarIcon) {
            // Types 6 and 25 share slot 1, type 8 takes slot 3, type 10 slot 4 and the rest slot
            // 0. Type 5 lands here too when tsItem is unset.
            const int slot = (type == 6 || type == 25) ? 1 : type == 8 ? 3 : type == 10 ? 4 : 0;
            if (auto p = RewardHooks::hooks.bottomBarIcon(slot, gameObject())) {
                toPos = *p;
                haveTarget = true;
            }
        }
        plat::GameObject* temp = tempTs.Get();
        if (haveTarget && temp) {
            plat::GameObject* copy = gameObject()->runtime()->Instantiate(*temp, gameObject());
            copy->SetActive(true);
            // The offset shifts the start of item flights only; the currency bursts above begin at
            // the unshifted point.
            copy->SetLocalPosition(start + offset);
            if (plat::GameObject* icon = PanelLoader::Instantiate("UI/PublicPanel/DropItem1", copy))
                if (auto* item = icon->GetComponent<DropItem>()) item->Create(drop, false);
            if (auto* tp = copy->GetComponent<plat::TweenPosition>()) {
                tp->from = copy->localPosition();
                tp->to = toPos;
                tp->ResetToBeginning();
                tp->PlayForward();
            }
            if (auto* ta = copy->GetComponent<plat::TweenAlpha>()) {
                // The finish callback holds a Ref rather than the raw pointer, so it does nothing
                // if the copy has already gone with the panel.
                plat::Ref<plat::GameObject> ref(copy);
                ta->SetOnFinished([ref] {
                    if (plat::GameObject* g = ref.Get()) g->runtime()->Destroy(g);
                });
                ta->ResetToBeginning();
                ta->PlayForward();
            }
        }
    }
    ScheduleClose();
}

void DropItemFlyPanel::ScheduleClose() {
    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) return;
    TimeLineCall call(this, &DropItemFlyPanel::CloseSelf);
    // Dropping the earlier close event restarts the wait: with pieces at 0 s and 1.5 s, the panel
    // closes at 3.5 s instead of 2 s.
    tl->RemoveTimeEvent(call);
    tl->AddTimeEvent(call, kLifeAfterFlight, {}, gameObject());
}

void DropItemFlyPanel::CloseSelf(const EventParam&) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::DropItemFlyPanel);
}

void DropItemFlyPanel::OnDestroyed() {
    // A TimeLineCall built from the same object and method stands for the event added in
    // ScheduleClose, so no timer is left pointing at a destroyed panel.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &DropItemFlyPanel::CloseSelf));
    BasePanel::OnDestroyed();
}
