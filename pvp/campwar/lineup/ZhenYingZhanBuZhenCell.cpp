#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIEventListener.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"

void ZhenYingZhanBuZhenCell::OnCreated() {
    PvpBuZhenCell::OnCreated();
    plat::Ref<ZhenYingZhanBuZhenCell> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject*) {
        if (ZhenYingZhanBuZhenCell* c = self.Get()) c->ClickSelf();
    };
}

void ZhenYingZhanBuZhenCell::ClickSelf() {
    if (!nowHero || !ZhenYingZhanBuZhenPanel::Editable()) return;
    const ZhenYingZhanBuZhenPanel* panel = ZhenYingZhanBuZhenPanel::Open();
    if (panel && panel->HasTemplate(nowHero->templateId)) return ScreenKit::Tip("已有相同的英雄了");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}
