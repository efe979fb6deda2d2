/*
 * Draws one slot of a challenge line-up and turns presses, taps and drags on it into depth changes
 * and bus events. Create stores team, slot and hero, and Show draws them once OnItemStart has run.
 * A drag passes from start through move to release, where the icon returns home and leaves its
 * drop point in targetPoint. The panels that listen decide whether heroes change places; the icon
 * itself alters no team.
 */
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"

namespace {
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

void WeiMianZhanTiaoZhanCellIcon::Fields(plat::FieldVisitor& v) {
    UIDragDropItem::Fields(v);
    v.Field("heroIcon", heroIcon);
}

void WeiMianZhanTiaoZhanCellIcon::OnItemStart() {
    WeiMianZhanUi::StartIcon(gameObject(), heroIcon.Get(), initPos, widgets);
    started_ = true;
    Show();
}

void WeiMianZhanTiaoZhanCellIcon::Create(int p, int i, HeroVo* hero) {
    pos = p;
    index = i;
    nowHero = hero;
    // Before OnItemStart the values are only stored, and OnItemStart then draws them, so Create
    // may come first.
    if (started_) Show();
}

void WeiMianZhanTiaoZhanCellIcon::Show() {
    ShengJiSelectHero* icon = heroIcon.Get();
    staticHeroVo = nowHero ? WeiMianZhanUi::Hero(nowHero->templateId) : nullptr;
    // A hero whose template has no static record is drawn like an empty slot, and the null
    // staticHeroVo also makes a tap do nothing.
    if (icon) icon->Create(staticHeroVo ? nowHero : nullptr, false);
    if (!staticHeroVo || !icon) return;
    ScreenKit::HeroIcon(icon->icon, WeiMianZhanUi::IconOf(*staticHeroVo));
    ScreenKit::Text(icon->txtLevel, "Lv.150");
}

void WeiMianZhanTiaoZhanCellIcon::SetTouch(bool on) {
    if (auto* box = gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(on);
}

void WeiMianZhanTiaoZhanCellIcon::OnItemPress(bool pressed) { WeiMianZhanUi::RaiseWidgets(widgets, pressed ? kPressDepth : -kPressDepth); }

void WeiMianZhanTiaoZhanCellIcon::OnItemClick() {
    if (!staticHeroVo || !nowHero) return;
    // An own hero tapped becomes the one the hero list replaces; opponents are never replaced.
    if (nowHero->index != -1) Raise(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(this));
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianHeroDetailPanel);
    if (auto* detail = go ? go->GetComponent<WeiMianHeroDetailPanel>() : nullptr)
        detail->Create(staticHeroVo, nowHero->star, nowHero->pinjie);
}

void WeiMianZhanTiaoZhanCellIcon::OnDragDropStart() {
    // The hero's own index is tested here, not the slot index of the icon. With ifMv left false,
    // the move and release handlers ignore the rest of the gesture.
    if (!nowHero || nowHero->index == -1) return;
    ifMv = true;
    Raise(GameEventTypeDefine::WeiMianZhanTiaoZhanCellIconDragStart, EventParam(this));
}

void WeiMianZhanTiaoZhanCellIcon::OnDragDropMove(plat::Vec2 delta) {
    if (ifMv) UIDragDropItem::OnDragDropMove(delta);
}

void WeiMianZhanTiaoZhanCellIcon::OnDragDropRelease(plat::GameObject*) {
    if (!ifMv) return;
    ifMv = false;
    // Read before the icon is put back, or targetPoint would be the home position and not the
    // drop.
    targetPoint = gameObject()->localPosition();
    gameObject()->SetLocalPosition(initPos);
    Raise(GameEventTypeDefine::BuZhenMove, EventParam(this));
    Raise(GameEventTypeDefine::WeiMianZhanTiaoZhanCellIconDragEnd, EventParam(this));
}
