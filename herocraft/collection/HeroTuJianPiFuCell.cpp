/*
 * Shows one hero of the skin catalogue and opens its skins on a tap. Create stores and draws the
 * hero, greying the icon when the hero has no skins; BtnClick repeats the same test and shows a
 * tip instead of the panel.
 */
#include "herocraft/collection/HeroTuJianPiFuCell.h"

#include <memory>

#include "hero/model/HeroModel.h"
#include "herocraft/collection/CollectionData.h"
#include "herocraft/collection/HeroSkinPanel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void HeroTuJianPiFuCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("colorImage", colorImage);
    v.Field("colorBg", colorBg);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
}

void HeroTuJianPiFuCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &HeroTuJianPiFuCell::BtnClick);
}

void HeroTuJianPiFuCell::Create(const StaticHeroVo* row) {
    staticHero = row;
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    const bool mainRole = row->templeteId == GrowthHeroes::kMainRoleTemplate;
    // The main role has no quality letter. The image is switched both ways, because a reused cell
    // may have hidden it for its former hero.
    ScreenKit::Show(colorImage, !mainRole);
    if (!mainRole) ScreenKit::ColorLetter(colorImage, row->color);
    ScreenKit::ColorFrame(colorBg, row->color);
    ScreenKit::HeroIcon(icon, row->icon);
    ScreenKit::Text(txtName, row->heroName);
    if (plat::UITexture* t = icon.Get()) AITool::SetImgGrey(t->gameObject(), !CollectionData::HasSkins(row->templeteId));
}

void HeroTuJianPiFuCell::BtnClick(plat::GameObject*) {
    if (!staticHero) return;
    const int32_t id = staticHero->templeteId;
    if (!CollectionData::HasSkins(id)) return ScreenKit::Tip("该伙伴尚未推出皮肤，敬请期待！");
    std::shared_ptr<HeroVo> hero;
    if (const HeroModel* m = CollectionData::Heroes()) {
        // Of several owned heroes with this template, the first one returned is used.
        const auto owned = m->GetHeroByTemplateId(id);
        if (!owned.empty()) hero = owned.front();
    }
    // The skin panel takes a HeroVo even for a hero the player does not own, so a new one is made
    // with just the template id set. The shared pointer lets the panel keep it after this method
    // returns.
    if (!hero) {
        hero = std::make_shared<HeroVo>();
        hero->templateId = id;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroSkinPanel);
    if (auto* p = go ? go->GetComponent<HeroSkinPanel>() : nullptr) p->Create(hero);
}
