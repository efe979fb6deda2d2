/*
 * Runs the two buttons of one line-up slot on top of the base slot's behaviour. Taking a hero out
 * empties the slot in the editor's row map and then raises XueZhanBuZhenUpdate, on which the
 * editor redraws from the maps. The map must therefore change before the event.
 */
#include "pvp/arena/lineup/XueZhanBuZhenCellIcon.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/lineup/PvpBuZhenHooks.h"

void XueZhanBuZhenCellIcon::Fields(plat::FieldVisitor& v) {
    PvpBuZhenCellIcon::Fields(v);
    v.Field("btnXiaZhen", btnXiaZhen);
    v.Field("btnPeiYang", btnPeiYang);
}

void XueZhanBuZhenCellIcon::OnIconStarted() {
    for (plat::GameObject* b : {btnXiaZhen.Get(), btnPeiYang.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &XueZhanBuZhenCellIcon::BtnClick);
    HideBtns();
    if (EventCenter::instance)
        EventCenter::instance->AddListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &XueZhanBuZhenCellIcon::OnClickStage));
}

void XueZhanBuZhenCellIcon::OnDestroyed() {
    // The listener is added in OnIconStarted, so an icon that never started has none to remove.
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &XueZhanBuZhenCellIcon::OnClickStage));
    PvpBuZhenCellIcon::OnDestroyed();
}

void XueZhanBuZhenCellIcon::HideBtns() {
    ScreenKit::Show(btnXiaZhen, false);
    ScreenKit::Show(btnPeiYang, false);
}

void XueZhanBuZhenCellIcon::OnDragDropRelease(plat::GameObject* surface) {
    HideBtns();
    PvpBuZhenCellIcon::OnDragDropRelease(surface);
}

void XueZhanBuZhenCellIcon::BtnClick(plat::GameObject* btn) {
    // Hiding comes before the checks, so the buttons close even when the tap is then refused.
    HideBtns();
    // Index 0 stands for no hero, as in the lists the editor saves.
    if (!btn || !nowHero || nowHero->index == 0) return;
    if (btn->name() == "btnXiaZhen") {
        if (nowHero->isMainRole) return ScreenKit::Tip("主角不能下阵");
        // Row gives null without player data or for a position outside 1 to 3, and then nothing is
        // taken out.
        if (PvpBuZhenPanelBase::Slots* map = XueZhanBuZhenPanel::Row(pos)) map->Set(index, nullptr);
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::XueZhanBuZhenUpdate, EventParam(this));
    } else if (btn->name() == "btnPeiYang") {
        // Unlike the list card, this neither destroys the editor nor passes a callback to reopen
        // it.
        PvpBuZhenHooks::OpenHeroPanel(nowHero, nullptr);
    }
}
