/*
 * Fills a hero icon from one of two records and opens the info panel on a click. Both setters
 * store their record; unless a null light record hides the icon, Show then takes a template id
 * from the record, looks up the static row and draws name, portrait, frame and role sprite from
 * it. The row stays in staticHero, which Click reads later, so the panel opens on the hero found
 * by the last Show. Setting one record does not clear the other.
 */
#include "hero/view/HeroIcon.h"

#include "hero/info/HeroInfoPanel.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroUi.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {


const StaticDataPool* Tables() { return StaticDataPool::instance; }

// Gives null for a missing pool, a missing hero table or an unknown id alike, so callers need only
// one check.
const StaticHeroVo* HeroRow(int id) {
    const StaticDataPool* t = Tables();
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

} // namespace

void HeroIcon::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("showInfo", showInfo);
    v.Field("txtLevel", txtLevel);
    v.Field("txtJie", txtJie);
    v.Field("txtName", txtName);
    v.Field("imgColor", imgColor);
    v.Field("icon", icon);
    v.Field("iconBg", iconBg);
    v.Field("imgType", imgType);
    v.Field("xxs", xxs);
}

// The click is bound once, here, so showInfo has to hold its final value by now; changing it later
// neither binds nor unbinds.
void HeroIcon::OnCreated() {
    if (showInfo) {
        BindTap(this, gameObject(), "Click", &HeroIcon::Click);
    }
    ScreenKit::Show(imgColor, false);
    ScreenKit::Show(icon, false);
    ScreenKit::Show(txtLevel, false);
    ShowStars(0);
}

void HeroIcon::CreateHeroVo(std::shared_ptr<HeroVo> vo) {
    heroVo = std::move(vo);
    Show();
}

void HeroIcon::CreateRankIcon(std::shared_ptr<SimpleHeroVo> vo) {
    simpleVo = std::move(vo);
    if (simpleVo) {
        // A null record switches the whole object off, so it has to be switched on again before a
        // new one is drawn.
        gameObject()->SetActive(true);
        Show();
        return;
    }
    if (icon) icon->SetTexture("PicRes/kong");
    ScreenKit::Show(imgColor, false);
    ScreenKit::Show(txtLevel, false);
    ScreenKit::Show(txtJie, false);
    ScreenKit::Show(imgType, false);
    gameObject()->SetActive(false);
}

void HeroIcon::HideInfo() {
    ShowStars(0);
    ScreenKit::Show(txtJie, false);
    ScreenKit::Show(txtLevel, false);
}

// Lights the first `star` entries: 3 turns on indices 0 to 2 and turns off the rest. 0 clears the
// row, a count above the size lights it all, and empty references are skipped.
void HeroIcon::ShowStars(int star) {
    for (size_t i = 0; i < xxs.size(); ++i)
        if (plat::GameObject* s = xxs[i].Get()) s->SetActive(int(i) < star);
}

void HeroIcon::Show() {
    if (!heroVo && !simpleVo) {
        ShowStars(0);
        // The casts to the common Widget base let labels, sprites and the texture share one list.
        for (auto* w : {static_cast<plat::Widget*>(txtJie.Get()), static_cast<plat::Widget*>(txtLevel.Get()),
                        static_cast<plat::Widget*>(imgColor.Get()), static_cast<plat::Widget*>(icon.Get()),
                        static_cast<plat::Widget*>(iconBg.Get()), static_cast<plat::Widget*>(imgType.Get())})
            if (w) w->gameObject()->SetActive(false);
        if (txtName) txtName->SetText("");
        // Clearing the row makes Click do nothing on an empty icon.
        staticHero = nullptr;
        return;
    }
    // An earlier empty or hidden state may have switched these off, so they are turned on again
    // before the record decides which stay.
    ScreenKit::Show(imgColor, true);
    ScreenKit::Show(iconBg, true);
    ScreenKit::Show(icon, true);
    ScreenKit::Show(txtLevel, true);
    ScreenKit::Show(txtJie, true);
    ShowStars(0);
    int templateId = 0;
    // Filled only for an owned record with a skin. It replaces the portrait alone; name, frame and
    // role sprite still come from the hero's own row.
    const StaticHeroVo* skinHero = nullptr;
    if (simpleVo) {
        templateId = simpleVo->templateId;
        ScreenKit::Show(txtLevel, false);
        if (txtJie) txtJie->SetText(HeroUi::RankText(simpleVo->pinjie));
        ShowStars(simpleVo->star);
    } else {
        templateId = heroVo->templateId;
        ShowStars(heroVo->star);
        if (txtLevel) txtLevel->SetText(HeroUi::LevelText(heroVo->level));
        if (txtJie) txtJie->SetText(HeroUi::RankText(heroVo->pinjie));
        const StaticDataPool* t = Tables();
        // Two lookups: skin id and template id together find the skin row, whose templateId then
        // names the hero row that holds the portrait. If either fails, skinHero stays null and the
        // hero's own portrait is used.
        if (heroVo->pifuId != 0 && t && t->staticPiFuPool)
            if (const StaticPiFuVo* skin = t->staticPiFuPool->GetStaticDataVo(heroVo->pifuId, templateId))
                skinHero = HeroRow(skin->templateId);
    }
    staticHero = HeroRow(templateId);
    if (!staticHero) {
        ScreenKit::Show(imgColor, false);
        ScreenKit::Show(icon, false);
        return;
    }
    if (txtName) {
        txtName->SetText(staticHero->shortName);
        txtName->SetColor(AITool::GetHeroNameColor(staticHero->color));
    }
    if (icon) icon->SetTexture("PicRes/heroIcon/" + (skinHero ? skinHero->icon : staticHero->icon));
    ScreenKit::ColorLetter(imgColor, staticHero->color);
    if (iconBg) iconBg->SetSpriteName(AITool::GetColorBg(staticHero->color));
    // Comes after ColorLetter so that hiding is the last thing done to the main role's letter.
    if (staticHero->templeteId == HeroUi::kMainRoleTemplate) ScreenKit::Show(imgColor, false);
    if (imgType) {
        // The role sprite is not in the group turned on above; it appears only once a static row
        // has supplied its type.
        ScreenKit::Show(imgType, true);
        imgType->SetSpriteName(AITool::GetHeroTypeIcon(staticHero->type));
        imgType->MakePixelPerfect();
    }
}

void HeroIcon::Click(plat::GameObject*) {
    // An icon that never showed a hero, and the main role, open nothing.
    if (!staticHero || staticHero->templeteId == HeroUi::kMainRoleTemplate) return;
    ShowInfo(*staticHero);
}

void HeroIcon::ShowInfo(const StaticHeroVo& hero) {
    plat::GameObject* panel = ScreenKit::Open(PANEL_ID::HeroInfoPanel);
    if (auto* info = panel ? panel->GetComponent<HeroInfoPanel>() : nullptr) info->Create(&hero);
}
