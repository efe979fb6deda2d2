/*
 * Shows one equipment piece and turns touches on it into a tip or a pick. Create chooses the mode:
 * with a callback the icon listens for presses, without one for taps. In picking mode Pressed only
 * records the state and starts a timer, and OnPressed decides when it fires. A pick calls the
 * callback and then closes the catalogue.
 */
#include "shop/store/ShopTuJianCell.h"

#include <cstdlib>

#include "core/ResourceType.h"
#include "core/TimeLine.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "shop/store/ShopUi.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void ShopTuJianCell::Fields(plat::FieldVisitor& v) { v.Field("dropItem", dropItem); }

void ShopTuJianCell::Create(const std::string& s, CallBackFunctionWithObject f, EventParam p, EndlessScrollView* list) {
    str = s;
    func = std::move(f);
    param = std::move(p);
    scroller = plat::Ref<EndlessScrollView>(list);
    plat::Ref<ShopTuJianCell> self(this);
    DropItem* item = dropItem.Get();
    // The icon is the tappable area. One slot per listener kind: setting a handler replaces the
    // old one (the icon's own tip in picking mode), so none is attached twice.
    plat::UIEventListener* l = plat::UIEventListener::Get(item ? item->gameObject() : gameObject());
    l->onPress = nullptr;
    UnbindTap(l->gameObject());
    if (func) {
        // The handler reaches the cell through a Ref and does nothing once that yields null.
        l->onPress = [self](plat::GameObject* go, bool down) {
            if (ShopTuJianCell* c = self.Get()) c->Pressed(go, down);
        };
    } else {
        BindTap(this, l->gameObject(), "BtnClick", &ShopTuJianCell::BtnClick);
    }
    if (item) item->Create(str, false);
}

int ShopTuJianCell::ListY() const {
    const EndlessScrollView* list = scroller.Get();
    return list && list->panel ? int(list->panel.Get()->clipOffset().y) : 0;
}

// Reads the number after the first bar: "6|1203|1" gives 1203, as atoi stops at the next bar. Text
// without a bar gives 0.
int32_t ShopTuJianCell::EquipId() const {
    const size_t a = str.find('|');
    return a == std::string::npos ? 0 : std::atoi(str.c_str() + a + 1);
}

void ShopTuJianCell::Pressed(plat::GameObject*, bool down) {
    if (scroller) lastY = ListY();
    TimeLine* tl = TimeLine::GetInstance();
    if (down) {
        pressing = true;
        // The cell's object is the timer's owner, which is how OnDestroyed finds it.
        if (tl) tl->AddTimeEvent(TimeLineCall(this, &ShopTuJianCell::OnPressed), kHoldSeconds, {}, gameObject());
    } else {
        pressing = false;
    }
}

// Runs when the hold time is up, not on release: a finger still down opens the tip, one already
// lifted picks the piece. The timer is removed first, so that no return below leaves it running.
void ShopTuJianCell::OnPressed(const EventParam&) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &ShopTuJianCell::OnPressed));
    // A shift of 5 still counts as a press; 6 does not.
    if (scroller && std::abs(ListY() - lastY) > kDragSlack) return;
    if (pressing) {
        OpenTip();
        return;
    }
    // Both are copied to locals because the callback may destroy this cell; no member is used
    // after the call.
    const CallBackFunctionWithObject chosen = func;
    const EventParam id = EquipId();
    chosen(id);
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ShopTuJianPanel);
}

void ShopTuJianCell::BtnClick(plat::GameObject*) { OpenTip(); }

void ShopTuJianCell::OpenTip() const {
    const int32_t id = EquipId();
    UIManager* ui = UIManager::instance;
    if (!ui || !ShopUi::Equip(id)) return;
    // The tip belongs to the equipment screens: opened by id and filled as a reward icon's is.
    plat::GameObject* panel = ScreenKit::Open(PANEL_ID::EquipInfoPanel);
    if (panel && RewardHooks::hooks.fillDetail) RewardHooks::hooks.fillDetail(panel, ToInt(PANEL_ID::EquipInfoPanel), str);
}

void ShopTuJianCell::OnDestroyed() {
    // Drops a hold timer still pending, which would otherwise call into a destroyed cell.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
}
