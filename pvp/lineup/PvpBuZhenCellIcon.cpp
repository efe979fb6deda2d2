/*
 * Draws one line-up slot and turns taps and drops on it into events that carry the slot itself.
 * Create may run before the start step; it then only stores the hero, and OnItemStart does the
 * first draw. During a drag ifMv decides whether the slot follows the finger, and the release puts
 * it back home before the editor hears of it.
 */
#include "pvp/lineup/PvpBuZhenCellIcon.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"

namespace {
} // namespace

void PvpBuZhenCellIcon::Fields(plat::FieldVisitor& v) {
    UIDragDropItem::Fields(v);
    v.Field("heroIcon", heroIcon);
}

void PvpBuZhenCellIcon::OnItemStart() {
    // The slot, not the card inside it, takes the touches.
    if (ShengJiSelectHero* icon = heroIcon.Get())
        if (auto* box = icon->gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    // Home is taken once, here; each release returns the slot to this point, so it must already
    // stand in its place.
    initPos = gameObject()->localPosition();
    if (EventCenter::instance) EventCenter::instance->AddListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &PvpBuZhenCellIcon::UpdateBuZhen));
    widgets.clear();
    // Gathered once, before the first Show, so a press raises just the widgets present at this
    // point.
    for (plat::Widget* w : gameObject()->GetComponentsInChildren<plat::Widget>(true)) widgets.emplace_back(w);
    started_ = true;
    OnIconStarted();
    Show();
}

void PvpBuZhenCellIcon::OnDestroyed() {
    // The listener is added only in the start step, so a slot that never started has none to
    // remove.
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &PvpBuZhenCellIcon::UpdateBuZhen));
    UIDragDropItem::OnDestroyed();
}

void PvpBuZhenCellIcon::Create(int p, int i, std::shared_ptr<HeroVo> hero) {
    pos = p;
    index = i;
    nowHero = std::move(hero);
    if (started_) Show();
}

void PvpBuZhenCellIcon::Show() {
    // The card gets a bare pointer, while nowHero keeps the hero alive; an empty slot passes null.
    if (ShengJiSelectHero* icon = heroIcon.Get()) icon->Create(nowHero.get(), false);
}

void PvpBuZhenCellIcon::UpdateBuZhen(const EventParam&) { Show(); }

// The dragged card draws above its neighbours.
void PvpBuZhenCellIcon::OnItemPress(bool pressed) {
    // The shift is relative, so the widgets keep their order among themselves, and a press with
    // its release cancels out: 7 becomes 27, then 7 again.
    for (const auto& ref : widgets)
        if (plat::Widget* w = ref.Get()) w->SetDepth(w->depth() + (pressed ? kPressDepth : -kPressDepth));
}

void PvpBuZhenCellIcon::OnItemClick() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::XueZhanBuZhenCellIcon, EventParam(this));
}

void PvpBuZhenCellIcon::OnDragDropStart() {
    // Index 0 is no owned hero: such a slot stays where it is.
    if (nowHero && nowHero->index != 0) ifMv = true;
}

void PvpBuZhenCellIcon::OnDragDropMove(plat::Vec2 delta) {
    // A slot that may not move swallows the motion here.
    if (ifMv) UIDragDropItem::OnDragDropMove(delta);
}

void PvpBuZhenCellIcon::OnDragDropRelease(plat::GameObject*) {
    ifMv = false;
    // The drop point is saved before the reset overwrites it, and the event goes last so that
    // listeners find targetPoint filled and the slot at home. ifMv is not consulted, so releasing
    // a slot that could not move sends the event too.
    targetPoint = gameObject()->localPosition();
    gameObject()->SetLocalPosition(initPos);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenMove, EventParam(this));
}
