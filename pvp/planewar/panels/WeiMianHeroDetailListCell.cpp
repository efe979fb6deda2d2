#include "pvp/planewar/panels/WeiMianHeroDetailListCell.h"

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIEventListener.h"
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
    plat::Ref<WeiMianHeroDetailListCell> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (WeiMianHeroDetailListCell* c = self.Get()) c->BtnClick(go);
    };
}

void WeiMianHeroDetailListCell::Create(const StaticHeroVo* hero) {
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
    ScreenKit::Show(objYiYongYou, pool && pool->heroModel && !pool->heroModel->GetHeroByTemplateId(hero->templeteId).empty());
    ScreenKit::ColorLetter(imgColor, hero->color);
    if (plat::UISprite* bg = imgColorBg.Get()) bg->SetSpriteName(AITool::GetColorBg(hero->color));
}

void WeiMianHeroDetailListCell::BtnClick(plat::GameObject*) {
    if (!staticHeroVo) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianHeroDetailPanel);
    if (auto* detail = go ? go->GetComponent<WeiMianHeroDetailPanel>() : nullptr) detail->Create(staticHeroVo, -1, 0);
}
