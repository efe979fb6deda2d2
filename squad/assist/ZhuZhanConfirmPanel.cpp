/*
 * Previews what one hero would give in one assist slot and, when confirmed, asks to place it.
 * Create must run before the button is of use, since BtnClick takes the hero, slot and record from
 * the fields it fills. The click sends the packet, closes this panel and the picker, then looks
 * for a story for the placed hero and announces it by event. No reply is awaited: packet and event
 * leave in the same call.
 */
#include "squad/assist/ZhuZhanConfirmPanel.h"

#include <memory>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/assist/ZhuZhanJuQingVo.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/assist/ZuZhanHeroPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhuZhanJuQingPool.h"
#include "startup/config/StaticZhuZhanPool.h"

void ZhuZhanConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("txtName", txtName);
    v.Field("txtName1", txtName1);
    v.Field("txtAdd", txtAdd);
    v.Field("zhuanshu", zhuanshu);
    v.Field("feizhuanshu", feizhuanshu);
    v.Field("btnOK", btnOK);
}

void ZhuZhanConfirmPanel::Start() {
    BasePanel::Start();
    BindClick(btnOK.Get(), "BtnClick", &ZhuZhanConfirmPanel::BtnClick);
}

void ZhuZhanConfirmPanel::Create(std::shared_ptr<HeroVo> hero, int32_t p, const ZhuZhanVo& vo, const StaticZhuZhanVo* row) {
    nowHero = std::move(hero);
    pos = p;
    zhuzhanVo = vo;
    staticZhuZhanVo = row;
    // The fields are already stored here, so with a null hero the labels keep their earlier
    // content and BtnClick does nothing.
    if (!nowHero) return;
    if (HeroIcon* icon = heroIcon.Get()) icon->CreateHeroVo(nowHero);
    const StaticHeroVo* heroRow = SquadUi::HeroRow(nowHero->templateId);
    ScreenKit::Text(txtName, heroRow ? heroRow->heroName : std::string());
    ScreenKit::Text(txtName1, heroRow ? heroRow->heroName : std::string());
    const int32_t own = ZhuZhanUi::ZhuanShu(row, pos);
    const bool exclusive = own != 0 && own == nowHero->templateId;
    ScreenKit::Show(zhuanshu, exclusive);
    ScreenKit::Show(feizhuanshu, !exclusive);
    const AttributeVo* att = ZhuZhanUi::SlotAtt(row, pos);
    // Names and marks are set by now, so a slot without an attribute or a config row only goes
    // without a new bonus text.
    if (!att || !row) return;
    const int32_t color = heroRow ? heroRow->color : 0;
    // The starting value is what a hero outside the three cases shows, unscaled. The preview uses
    // the base percent alone, without the extra for linked heroes that ZhuZhanCell adds.
    int64_t value = int64_t(att->attValue);
    if (exclusive) value = ZhuZhanUi::Value(row->zhuanshuPercent, att->attValue);
    else if (color == 6) value = ZhuZhanUi::Value(row->sssPercent, att->attValue);
    else if (color == 5) value = ZhuZhanUi::Value(row->ssPercent, att->attValue);
    ScreenKit::Text(txtAdd, ZhuZhanUi::AttName(att->attLogic) + "+" + std::to_string(value) + "%");
}

void ZhuZhanConfirmPanel::BtnClick(plat::GameObject*) {
    if (!nowHero) return;
    ZuZhanHeroPacket::Send(1, zhuzhanVo.heroTemplateId, pos, nowHero->index);
    // Both panels close before the story lookup, so they also close for a hero without a story.
    ScreenKit::Close(PANEL_ID::ZhuZhanHeroChoosePanel);
    ScreenKit::Close(PANEL_ID::ZhuZhanConfirmPanel);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticZhuZhanJuQingVo* story =
        t && t->staticZhuZhanJuQingPool ? t->staticZhuZhanJuQingPool->GetStaticDataVo(zhuzhanVo.heroTemplateId) : nullptr;
    if (!story) return;
    // The first talk with the hero's template wins, and the return after it keeps this to one
    // event.
    for (const TalkVo& talk : story->juqings)
        if (talk.templateId == nowHero->templateId) {
            auto vo = std::make_shared<ZhuZhanJuQingVo>();
            vo->talkVo = talk;
            // The slot number lets a ZhuZhanCell recognise its own story, as ShowJuQing drops
            // those for other slots.
            vo->pos = pos;
            if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuZhanJuQing, EventParam(vo));
            return;
        }
}
