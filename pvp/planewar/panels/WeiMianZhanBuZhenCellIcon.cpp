/*
 * Makes one team slot clickable and draggable while leaving the team data to the line-up panel.
 * Create stores the slot's team, index, hero and lock, and Show draws them once the item has
 * started. A click or a finished drag raises an event carrying the cell itself; the panel changes
 * the teams and calls Create again.
 */
#include "pvp/planewar/panels/WeiMianZhanBuZhenCellIcon.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

void WeiMianZhanBuZhenCellIcon::Fields(plat::FieldVisitor& v) {
    UIDragDropItem::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("txtName", txtName);
}

void WeiMianZhanBuZhenCellIcon::OnItemStart() {
    WeiMianZhanUi::StartIcon(gameObject(), heroIcon.Get(), initPos, widgets);
    started_ = true;
    Show();
}

void WeiMianZhanBuZhenCellIcon::Create(int p, int i, HeroVo* hero, bool locked) {
    pos = p;
    index = i;
    nowHero = hero;
    // Despite its name the flag means locked: the panel passes false during a finals rebuild, so
    // the slot can open the selector then.
    isFinal = locked;
    if (started_) Show();
}

void WeiMianZhanBuZhenCellIcon::Show() {
    ShengJiSelectHero* icon = heroIcon.Get();
    // Runs for a null hero too, so that an emptied slot is drawn again.
    if (icon) icon->Create(nowHero, false);
    const StaticHeroVo* row = nowHero ? WeiMianZhanUi::Hero(nowHero->templateId) : nullptr;
    if (!row) return ScreenKit::Text(txtName, "");
    ScreenKit::Text(txtName, row->shortName);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(row->color));
    if (!icon) return;
    // These lines come after the icon's own Create in order to replace its picture and level text
    // with the mode's.
    ScreenKit::HeroIcon(icon->icon, WeiMianZhanUi::IconOf(*row));
    ScreenKit::Text(icon->txtLevel, "Lv.150");
}

// Press and release shift the depth by equal and opposite amounts, +20 and then -20, so a full
// press ends where it began.
void WeiMianZhanBuZhenCellIcon::OnItemPress(bool pressed) { WeiMianZhanUi::RaiseWidgets(widgets, pressed ? kPressDepth : -kPressDepth); }

void WeiMianZhanBuZhenCellIcon::OnItemClick() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // A signed-up team outside the finals is read-only until a rebuild has been started.
    if (m && m->data.baoming && !WeiMianZhanBuZhenPanel::ifModify && !isFinal) return;
    // Raised before the selector opens, so the panel already knows which slot the chosen hero
    // belongs to.
    Raise(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(this));
    if (!isFinal) ScreenKit::Open(PANEL_ID::WeiMianZhanHeroSelectPanel);
}

// Dragging is allowed during a rebuild, or in the locked finals line-up once tiaozhengcishu is no
// longer 0.
bool WeiMianZhanBuZhenCellIcon::CanDrag() const {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    return WeiMianZhanBuZhenPanel::ifModify || (isFinal && m && m->data.tiaozhengcishu != 0);
}

void WeiMianZhanBuZhenCellIcon::OnDragDropStart() {
    // An empty slot never starts a drag, though it can still be the target of one.
    if (CanDrag() && nowHero) ifMv = true;
}

void WeiMianZhanBuZhenCellIcon::OnDragDropMove(plat::Vec2 delta) {
    if (ifMv) UIDragDropItem::OnDragDropMove(delta);
}

void WeiMianZhanBuZhenCellIcon::OnDragDropRelease(plat::GameObject*) {
    if (!ifMv) return;
    ifMv = false;
    // The drop point is saved before the cell jumps back to its home position. The panel swaps
    // heroes, not cells, and measures from targetPoint.
    targetPoint = gameObject()->localPosition();
    gameObject()->SetLocalPosition(initPos);
    Raise(GameEventTypeDefine::BuZhenMove, EventParam(this));
}
