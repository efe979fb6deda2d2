/*
 * Shows the hero stationed on one map with the bonus it gives, and turns taps and picker choices
 * into IN and OUT requests. Create fixes the map, and Show then redraws from ZuDuiModel, both at
 * once and on each kTaskPd event. A request changes nothing in the panel itself, so the old
 * picture stays until such an event arrives.
 */
#include "squad/station/ZuDuiRenMingPanel.h"

#include <memory>

#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/model/ZuDuiMapPacket.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/station/ZuDuiStation.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "ui/panels/UIManager.h"

void ZuDuiRenMingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("btnAdd", btnAdd);
    v.Field("txtAdd", txtAdd);
}

void ZuDuiRenMingPanel::Start() {
    BasePanel::Start();
    BindClick(btnAdd.Get(), "BtnClick", &ZuDuiRenMingPanel::BtnClick);
    // The icon shares BtnClick with btnAdd; a tap on anything but btnAdd takes the hero off the
    // map.
    if (HeroIcon* icon = heroIcon.Get()) BindClick(icon->gameObject(), "BtnClick", &ZuDuiRenMingPanel::BtnClick);
    listeners_.Add(GameEventTypeDefine::NormalSelectHero, RefCallback(this, &ZuDuiRenMingPanel::OnPicked));
    listeners_.Add(ZuDuiModel::kTaskPd, RefCallback(this, &ZuDuiRenMingPanel::Show));
}

void ZuDuiRenMingPanel::Create(const StaticZuDuiBossVo* vo) {
    bossVo = vo;
    // Without a row the map is 0 and the bonus text has no attribute name.
    mapId = vo ? vo->id : 0;
    Show(EventParam());
}

void ZuDuiRenMingPanel::Show(const EventParam&) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    heroTemplateId = m ? m->GetMapHero(mapId) : 0;
    if (HeroIcon* icon = heroIcon.Get()) {
        // The icon and btnAdd test the same id, so one replaces the other.
        icon->gameObject()->SetActive(heroTemplateId != 0);
        if (heroTemplateId != 0) {
            auto vo = std::make_shared<SimpleHeroVo>();
            vo->templateId = heroTemplateId;
            icon->CreateRankIcon(vo);
        }
    }
    ScreenKit::Show(btnAdd, heroTemplateId == 0);
    const std::string name = bossVo ? ZhuZhanUi::AttName(bossVo->att.attLogic) : std::string();
    ScreenKit::Text(txtAdd, name + (heroTemplateId != 0 && bossVo ? ZuDuiStation::Percent(bossVo->att.attValue) : "+0%"));
}

void ZuDuiRenMingPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnAdd.Get()) return ZuDuiStation::OpenPicker();
    const ZuDuiModel* m = ZuDuiModel::Current();
    // The hero is read from the model again at the tap, not from heroTemplateId.
    if (m) ZuDuiStation::Send(ZuDuiMapPacket::OUT, mapId, m->GetMapHero(mapId));
}

void ZuDuiRenMingPanel::OnPicked(const EventParam& e) {
    const HeroVo* hero = ZuDuiStation::Picked(e);
    if (!hero) return;
    ScreenKit::Close(PANEL_ID::NormalSelectHeroPanel);
    ZuDuiStation::Send(ZuDuiMapPacket::IN, mapId, hero->templateId);
}
