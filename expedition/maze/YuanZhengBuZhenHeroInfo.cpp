#include "expedition/maze/YuanZhengBuZhenHeroInfo.h"

#include <string>

#include "core/DataPool.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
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
    ScreenKit::Show(container, hero != nullptr);
    if (!hero) {
        nowHero = nullptr;
        return;
    }
    nowHero = hero;
    const bool main = hero->isMainRole;
    const StaticHeroVo* row = MazeUi::HeroRow(hero->templateId);
    ScreenKit::Show(txtName, !main);
    ScreenKit::Show(txtNameMain, main);
    ScreenKit::Show(txtLevel, !main);
    ScreenKit::Show(txtLevelMain, main);
    ScreenKit::Show(txtStarNum, !main);
    ScreenKit::Show(txtJie, !main);
    const DataPool* pool = DataPool::instance;
    if (main) ScreenKit::Text(txtNameMain, pool ? pool->roleVo.roleName : std::string());
    else ScreenKit::Text(txtName, row ? row->heroName : std::string());
    ScreenKit::Text(txtJie, "+" + std::to_string(hero->pinjie));
    ScreenKit::Text(txtLevel, "Lv" + std::to_string(hero->level));
    ScreenKit::Text(txtLevelMain, "Lv" + std::to_string(hero->level));
    ScreenKit::Text(txtStarNum, "x" + std::to_string(hero->star));
    const YuanZhengModel* m = MazeUi::Model();
    if (plat::UISprite* s = imgHp.Get()) s->SetFillAmount(float(m ? m->HpOf(hero->index) : 0) / 100.0f);
}
