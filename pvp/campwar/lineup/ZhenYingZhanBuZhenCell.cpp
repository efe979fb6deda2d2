/*
 * Turns a tap on a hero card into a BuZhenShangZhen event carrying the hero. The editor panel
 * listens for it and places the hero; the card changes no squad itself.
 */
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"

void ZhenYingZhanBuZhenCell::OnCreated() {
    PvpBuZhenCell::OnCreated();
    BindTap(this, gameObject(), "ClickSelf", &ZhenYingZhanBuZhenCell::ClickSelf);
}

void ZhenYingZhanBuZhenCell::ClickSelf() {
    if (!nowHero || !ZhenYingZhanBuZhenPanel::Editable()) return;
    const ZhenYingZhanBuZhenPanel* panel = ZhenYingZhanBuZhenPanel::Open();
    // The duplicate test needs the open panel; without one the event is sent untested.
    if (panel && panel->HasTemplate(nowHero->templateId)) return ScreenKit::Tip("已有相同的英雄了");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}
