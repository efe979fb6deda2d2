#include "expedition/maze/YuanZhengBuZhenHeroInfo.h"

#include <string>

#include "core/DataPool.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"
#include "startup/config/StaticHeroPool.h"

void YuanZhengBuZhenHeroInfo::Fields(plat::FieldVisitor& v) {
    v.Field("container", container);
    v.Field("txtName", txtName);
    v.Field("txtNameMain", txtNameMain);
    v.Field("txtLevel", txtLevel);
    v.Field("txtLevelMain", txtLevelMain);
    v.Field("txtStarNum", txtStarNum);
    v.Field("txtJie", txtJie);
    v.Field("imgHp", imgHp);
}

void YuanZhengBuZhenHeroInfo::Create(const std::shared_ptr<HeroVo>& hero) {
    GrowthUi::Show(container, hero != nullptr);
    if (!hero) {
        nowHero = nullptr;
        return;
    }
    nowHero = hero;
    const bool main = hero->isMainRole;
    const StaticHeroVo* row = MazeUi::HeroRow(hero->templateId);
    GrowthUi::Show(txtName, !main);
    GrowthUi::Show(txtNameMain, main);
    GrowthUi::Show(txtLevel, !main);
    GrowthUi::Show(txtLevelMain, main);
    GrowthUi::Show(txtStarNum, !main);
    GrowthUi::Show(txtJie, !main);
    const DataPool* pool = DataPool::instance;
    if (main) GrowthUi::Text(txtNameMain, pool ? pool->roleVo.roleName : std::string());
    else GrowthUi::Text(txtName, row ? row->heroName : std::string());
    GrowthUi::Text(txtJie, "+" + std::to_string(hero->pinjie));
    GrowthUi::Text(txtLevel, "Lv" + std::to_string(hero->level));
    GrowthUi::Text(txtLevelMain, "Lv" + std::to_string(hero->level));
    GrowthUi::Text(txtStarNum, "x" + std::to_string(hero->star));
    const YuanZhengModel* m = MazeUi::Model();
    if (plat::UISprite* s = imgHp.Get()) s->SetFillAmount(float(m ? m->HpOf(hero->index) : 0) / 100.0f);
}
