/*
 * Draws one hero card and turns taps on it into bus events for the line-up editor. Show fills the
 * card from nowHero and its static row; after that, taps and events change only the buttons and
 * marks. A tap on the card goes through BtnClick to ClickSelf, which reveals the two buttons that
 * ShangZhen and PeiYang answer to. The cards hold no reference to one another: the shared
 * BuZhenClick event closes the buttons of the others.
 */
#include "pvp/arena/lineup/XueZhanBuZhenCell.h"

#include <string>
#include <unordered_set>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

void XueZhanBuZhenCell::Fields(plat::FieldVisitor& v) {
    PvpBuZhenCell::Fields(v);
    v.Field("txtName", txtName);
    v.Field("btnShangZhen", btnShangZhen);
    v.Field("btnPeiYang", btnPeiYang);
    v.Field("groupNew", groupNew);
    v.Field("typeImage", typeImage);
    v.Field("bgImage", bgImage);
    v.Field("imgSuo", imgSuo);
    v.Field("imgTanSuoZhong", imgTanSuoZhong);
}

void XueZhanBuZhenCell::OnCreated() {
    // One handler serves the card and both buttons; BtnClick tells them apart by object and name.
    for (plat::GameObject* go : {gameObject(), btnShangZhen.Get(), btnPeiYang.Get()})
        if (go)
            BindTap(this, go, "BtnClick", &XueZhanBuZhenCell::BtnClick);
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(GameEventTypeDefine::BuZhenClick, CallBackFunctionWithObject(this, &XueZhanBuZhenCell::HideBtns));
        ec->AddListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &XueZhanBuZhenCell::HideBtns));
        ec->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &XueZhanBuZhenCell::OnHeroPush));
    }
}

void XueZhanBuZhenCell::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance) {
        // These are the same three pairs OnCreated adds, so a listener added there needs its
        // removal here.
        ec->RemoveListener(GameEventTypeDefine::BuZhenClick, CallBackFunctionWithObject(this, &XueZhanBuZhenCell::HideBtns));
        ec->RemoveListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &XueZhanBuZhenCell::HideBtns));
        ec->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &XueZhanBuZhenCell::OnHeroPush));
    }
}

const char* XueZhanBuZhenCell::TypeSprite(int32_t type) {
    switch (type) {
    case 0: return "";
    case 1: return "xuezhan1 (42)";
    case 2: return "xuezhan1 (41)";
    case 3: return "xuezhan1 (40)";
    // Null marks a type outside 0 to 3, while type 0 has an empty name, so Show can log the one
    // and stay quiet on the other.
    default: return nullptr;
    }
}

void XueZhanBuZhenCell::Show() {
    PvpBuZhenCell::Show();
    // A redraw may bring another hero, so the leftovers of the last one are hidden before the
    // early return below.
    ScreenKit::Show(btnPeiYang, false);
    ScreenKit::Show(btnShangZhen, false);
    ScreenKit::Show(imgTanSuoZhong, false);
    const StaticHeroVo* row = nowHero ? Row(nowHero->templateId) : nullptr;
    if (!row) {
        ScreenKit::Show(groupNew, false);
        ScreenKit::Show(imgSuo, false);
        ScreenKit::Text(txtName, "");
        if (plat::UISprite* t = typeImage.Get()) t->SetSpriteName("");
        return;
    }
    ScreenKit::Show(imgTanSuoZhong, PvpBuZhenHooks::TanSuoHaveHero(nowHero->index));
    ScreenKit::Show(imgSuo, nowHero->suo);
    ScreenKit::Show(groupNew, nowHero->newHero);
    ScreenKit::Text(txtName, row->shortName);
    if (plat::UISprite* bg = bgImage.Get()) bg->SetSpriteName(AITool::GetColorBg(row->color));
    if (plat::UISprite* t = typeImage.Get()) {
        const char* sprite = TypeSprite(row->type);
        // Once a template: cards redraw on every scroll.
        static std::unordered_set<int32_t> logged;
        // The insert comes second, so only unknown types enter the set, and its result is true
        // just the first time a template turns up.
        if (!sprite && logged.insert(row->templeteId).second)
            plat::Log::Error("XueZhanBuZhenCell: hero " + std::to_string(row->templeteId) + " has type " + std::to_string(row->type) +
                             ", drawn without a type sprite");
        t->SetSpriteName(sprite ? sprite : "");
    }
}

void XueZhanBuZhenCell::HideBtns(const EventParam&) {
    ScreenKit::Show(btnPeiYang, false);
    ScreenKit::Show(btnShangZhen, false);
}

void XueZhanBuZhenCell::OnHeroPush(const EventParam&) {
    // A push refreshes this one mark and leaves open buttons as they are, which a full Show would
    // hide.
    if (nowHero) ScreenKit::Show(imgSuo, nowHero->suo);
}

void XueZhanBuZhenCell::BtnClick(plat::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == gameObject()) return ClickSelf();
    if (clicked->name() == "btnShangZhen") return ShangZhen();
    if (clicked->name() == "btnPeiYang") return PeiYang();
}

void XueZhanBuZhenCell::ClickSelf() {
    if (!nowHero) return;
    Raise(GameEventTypeDefine::ClickEquipItem, EventParam(34));
    // The flag is cleared on the hero record, not just on the card, so a later Show of that record
    // keeps the mark hidden.
    nowHero->newHero = false;
    ScreenKit::Show(groupNew, false);
    // This event also reaches this card's own HideBtns, so the buttons must be shown after it; the
    // other way round they would vanish at once.
    Raise(GameEventTypeDefine::BuZhenClick, EventParam(this));
    // Listeners ran in between and may have changed nowHero, hence the second null test.
    if (nowHero && nowHero->templateId != kSpecialHero) {
        ScreenKit::Show(btnPeiYang, true);
        ScreenKit::Show(btnShangZhen, true);
    }
    Raise(GameEventTypeDefine::UpdateScrollV, EventParam(gameObject()));
}

void XueZhanBuZhenCell::ShangZhen() {
    if (!nowHero || nowHero->templateId == kSpecialHero) return;
    const XueZhanBuZhenPanel* panel = XueZhanBuZhenPanel::Open();
    // The test goes by template, so a second copy of a hero is refused even though its index
    // differs. With no editor open it is skipped.
    if (panel && panel->HasTemplate(nowHero->templateId)) return ScreenKit::Tip("已有相同的英雄了");
    Raise(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}

void XueZhanBuZhenCell::PeiYang() {
    // The local copy keeps the hero alive and at hand if destroying the editor takes this card
    // with it; the callback captures nothing for the same reason.
    std::shared_ptr<HeroVo> hero = nowHero;
    if (!hero) return;
    // Leaving destroys the editor, which saves; the hero screen's close brings it back.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::XueZhanBuZhenPanel);
    PvpBuZhenHooks::OpenHeroPanel(hero, [] {
        ScreenKit::Open(PANEL_ID::XueZhanBuZhenPanel);
    });
}
