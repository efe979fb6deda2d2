/*
 * Draws one map of the overview and handles its taps. The panel or a difficulty event calls Show,
 * which works out the map from id and difficulty and draws it from ZuDuiModel. Stationing runs
 * through events: the tapped cell announces its map, the cells note it in nowSelectMapId, and when
 * the picker reports a hero the cell with that map sends the request.
 */
#include "squad/station/ZuDuiZongLanCell.h"

#include <memory>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/model/ZuDuiMapPacket.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "squad/station/ZuDuiStation.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "ui/panels/UIManager.h"

void ZuDuiZongLanCell::Fields(plat::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("txtAtt", txtAtt);
    v.Field("heroIcon", heroIcon);
    v.Field("btnHero", btnHero);
    v.Field("btnAdd", btnAdd);
    v.Field("objWeiKaiFangobjWeiKaiFang", objWeiKaiFangobjWeiKaiFang);
    v.Field("bg", bg);
}

void ZuDuiZongLanCell::Start() {
    for (plat::GameObject* b : {btnHero.Get(), btnAdd.Get(), objWeiKaiFangobjWeiKaiFang.Get()})
        BindTap(this, b, "BtnClick", &ZuDuiZongLanCell::BtnClick);
    listeners_.Add(GameEventTypeDefine::ZuDuiZongLanNanDuChange, RefCallback(this, &ZuDuiZongLanCell::OnNanDu));
    listeners_.Add(GameEventTypeDefine::ZuDuiZongLanNowSelectChange, RefCallback(this, &ZuDuiZongLanCell::OnNowSelect));
    listeners_.Add(GameEventTypeDefine::NormalSelectHero, RefCallback(this, &ZuDuiZongLanCell::OnPicked));
    listeners_.Add(ZuDuiModel::kTaskPd, RefCallback(this, &ZuDuiZongLanCell::OnAdventure));
}

// Depends on mapId, so Show must have run for the wanted difficulty first.
int32_t ZuDuiZongLanCell::AttLogic() const {
    const StaticZuDuiBossVo* row = ZuDuiBOSSInfoPanel::BossRow(mapId);
    return row ? row->att.attLogic : 0;
}

void ZuDuiZongLanCell::Show(int32_t nandu) {
    nowSelectMapNanDu = nandu;
    // Each difficulty spans 32 map ids: id 5 gives map 5 on difficulty 1 and 5 + 96 - 32 = 69 on
    // difficulty 3.
    mapId = id + 32 * nandu - 32;
    const ZuDuiModel* m = ZuDuiModel::Current();
    const int32_t hero = m ? m->GetMapHero(mapId) : 0;
    const StaticZuDuiBossVo* row = ZuDuiBOSSInfoPanel::BossRow(mapId);
    // The model's own map is not yet cleared: with m->mapId at 33, map 32 is open and map 33 is
    // locked. Without a model the cell is locked too.
    const bool cleared = m && mapId < m->mapId;
    plat::UILabel* label = txtAtt.Get();
    const plat::Color grey{145 / 255.0f, 145 / 255.0f, 145 / 255.0f, 1};
    if (cleared) {
        ScreenKit::Tint(btnAdd.Get(), true);
        ScreenKit::Show(objWeiKaiFangobjWeiKaiFang, false);
        ScreenKit::Show(bg, true);
        ScreenKit::Show(btnHero, hero != 0);
        ScreenKit::Show(btnAdd, hero == 0);
        if (hero != 0)
            if (HeroIcon* icon = heroIcon.Get()) {
                auto vo = std::make_shared<SimpleHeroVo>();
                vo->templateId = hero;
                icon->CreateRankIcon(vo);
            }
        // The bonus is coloured only while a hero is stationed; otherwise the grey figure shows
        // what the map could give.
        if (label) label->SetColor(hero != 0 ? plat::Color{46 / 255.0f, 1, 203 / 255.0f, 1} : grey);
    } else {
        if (label) label->SetColor(grey);
        ScreenKit::Show(btnHero, false);
        ScreenKit::Show(btnAdd, false);
        ScreenKit::Show(objWeiKaiFangobjWeiKaiFang, true);
        ScreenKit::Show(bg, false);
    }
    if (label) label->SetText(ZuDuiStation::Percent(row ? row->att.attValue : 0));
}

void ZuDuiZongLanCell::BtnClick(plat::GameObject* btn) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!btn || !m) return;
    if (btn == btnHero.Get()) return ZuDuiStation::Send(ZuDuiMapPacket::OUT, mapId, m->GetMapHero(mapId));
    // The same boundary as in Show, so a tap on the locked cover ends in the tip naming this map's
    // boss.
    if (mapId >= m->mapId) {
        const StaticZuDuiBossVo* row = ZuDuiBOSSInfoPanel::BossRow(mapId);
        const StaticHeroVo* boss = row ? SquadUi::HeroRow(row->templateId) : nullptr;
        return ScreenKit::Tip("击败" + (boss ? boss->heroName : std::string()) + "开启");
    }
    // Announced before the picker opens, so that the cells know the awaited map by the time a hero
    // is chosen.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ZuDuiZongLanNowSelectChange, EventParam(mapId));
    ZuDuiStation::OpenPicker();
}

void ZuDuiZongLanCell::OnNanDu(const EventParam& e) {
    // The cast accepts exactly an int, so senders must wrap that type; other payloads are ignored.
    if (const int* d = std::any_cast<int>(&e)) Show(*d);
}

void ZuDuiZongLanCell::OnNowSelect(const EventParam& e) {
    if (const int* map = std::any_cast<int>(&e)) nowSelectMapId = *map;
}

void ZuDuiZongLanCell::OnPicked(const EventParam& e) {
    // Every cell hears the choice; only the one whose map awaits it stations the hero.
    if (mapId != nowSelectMapId) return;
    const HeroVo* hero = ZuDuiStation::Picked(e);
    if (!hero) return;
    ScreenKit::Close(PANEL_ID::NormalSelectHeroPanel);
    ZuDuiStation::Send(ZuDuiMapPacket::IN, mapId, hero->templateId);
}

// Only the model has changed, so the cell redraws with the difficulty it already shows.
void ZuDuiZongLanCell::OnAdventure(const EventParam&) { Show(nowSelectMapNanDu); }
