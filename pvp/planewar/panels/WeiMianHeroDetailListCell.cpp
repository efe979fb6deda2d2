/*
 * Draws one hero of the catalogue list and opens its detail panel on a tap. Create may be called
 * again with another hero or with null, so it sets or hides everything it shows; the tap handler
 * works from the hero stored last.
 */
#include "pvp/planewar/panels/WeiMianHeroDetailListCell.h"

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

void WeiMianHeroDetailListCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("objContainer", objContainer);
    v.Field("imgIcon", imgIcon);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
    v.Field("txtName", txtName);
    v.Field("objYiYongYou", objYiYongYou);
}

void WeiMianHeroDetailListCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &WeiMianHeroDetailListCell::BtnClick);
}

void WeiMianHeroDetailListCell::Create(const StaticHeroVo* hero) {
    // Stored before the null check, so an emptied cell also forgets its former hero and BtnClick
    // ignores taps on it.
    staticHeroVo = hero;
    if (!hero) {
        ScreenKit::Text(txtName, "");
        ScreenKit::Show(objContainer, false);
        return;
    }
    ScreenKit::Show(objContainer, true);
    ScreenKit::Text(txtName, hero->shortName);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(hero->color));
    ScreenKit::HeroIcon(imgIcon, WeiMianZhanUi::IconOf(*hero));
    const DataPool* pool = DataPool::instance;
    // The owned mark shows only if the player's hero model holds at least one hero of this
    // template; without player data it is hidden.
    ScreenKit::Show(objYiYongYou, pool && pool->heroModel && !pool->heroModel->GetHeroByTemplateId(hero->templeteId).empty());
    ScreenKit::ColorLetter(imgColor, hero->color);
    if (plat::UISprite* bg = imgColorBg.Get()) bg->SetSpriteName(AITool::GetColorBg(hero->color));
}

void WeiMianHeroDetailListCell::BtnClick(plat::GameObject*) {
    if (!staticHeroVo) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianHeroDetailPanel);
    // Star -1 makes the panel start from the hero's own star; 0 is the starting grade.
    if (auto* detail = go ? go->GetComponent<WeiMianHeroDetailPanel>() : nullptr) detail->Create(staticHeroVo, -1, 0);
}
