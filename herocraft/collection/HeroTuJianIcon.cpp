/*
 * Draws one catalogue hero and keeps its grey state in step with what the player owns. Create
 * stores the hero and the shared list, then draws through Show. The event bus calls Show again on
 * RESPONSE_ROLE_HERO_INFO, so Show works from the stored fields and not from the event. BtnClick
 * passes the same fields on to the info panel.
 */
#include "herocraft/collection/HeroTuJianIcon.h"

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "herocraft/collection/CollectionData.h"
#include "ui/panels/args/HeroInfoArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void HeroTuJianIcon::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("colorBg", colorBg);
    v.Field("txtName", txtName);
}

void HeroTuJianIcon::Start() {
    started_ = true;
    BindTap(this, gameObject(), "BtnClick", &HeroTuJianIcon::BtnClick);
    if (EventCenter* bus = EventCenter::instance)
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroTuJianIcon::Show));
}

void HeroTuJianIcon::OnDestroyed() {
    // Only an icon whose Start ran has a listener to remove; the callback is built from the same
    // object and method as in Start.
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO,
                                              CallBackFunctionWithObject(this, &HeroTuJianIcon::Show));
}

void HeroTuJianIcon::Create(const StaticHeroVo* data, TuJianHeroList heros) {
    staticHero = data;
    allHeros = std::move(heros);
    // A null hero hides the object, and Show then returns at once, leaving the widgets with their
    // former content.
    gameObject()->SetActive(data != nullptr);
    Show();
}

void HeroTuJianIcon::Show(const EventParam&) {
    if (!staticHero) return;
    ScreenKit::HeroIcon(icon, staticHero->icon);
    ScreenKit::ColorFrame(colorBg, staticHero->color);
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(staticHero->shortName);
        l->SetColor(AITool::GetHeroNameColor(staticHero->color));
    }
    // Ownership is looked up on each draw, so a newly gained hero loses its grey at the next hero
    // reply.
    const bool owned = CollectionData::OwnsTemplate(staticHero->templeteId);
    if (plat::UITexture* t = icon.Get()) AITool::SetImgGrey(t->gameObject(), !owned);
    if (plat::UISprite* s = colorBg.Get()) AITool::SetImgGrey(s->gameObject(), !owned);
}

void HeroTuJianIcon::BtnClick(plat::GameObject*) {
    if (!staticHero || !UIManager::instance) return;
    ScreenKit::Open(HeroInfoArgs{staticHero, allHeros ? *allHeros : std::vector<const StaticHeroVo*>{}});
}
