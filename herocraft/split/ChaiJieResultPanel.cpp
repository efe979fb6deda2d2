/*
 * Fills the split result screen from two states of one hero: the copy the caller kept and the live
 * entry HeroModel holds under the same index. Create writes the old and new primaries side by
 * side, then builds a bare HeroVo for the second icon. Nothing is sent or changed on the model
 * from here.
 */
#include "herocraft/split/ChaiJieResultPanel.h"

#include "hero/model/HeroModel.h"
#include "hero/view/HeroIcon.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"

void ChaiJieResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtJie", txtJie);
    v.Field("txtDown", txtDown);
    v.Field("heroResult1", heroResult1);
    v.Field("heroResult2", heroResult2);
    v.Field("txtLiLiang", txtLiLiang);
    v.Field("txtZhiLi", txtZhiLi);
    v.Field("txtMinJie", txtMinJie);
    v.Field("txtTiZhi", txtTiZhi);
    v.Field("txtRenXing", txtRenXing);
    v.Field("txtLiLiangDown", txtLiLiangDown);
    v.Field("txtZhiLiDown", txtZhiLiDown);
    v.Field("txtMinJieDown", txtMinJieDown);
    v.Field("txtTiZhiDown", txtTiZhiDown);
    v.Field("txtRenXingDown", txtRenXingDown);
}

void ChaiJieResultPanel::Start() { ScreenKit::Sound("34_ShengJieSuccess"); }

void ChaiJieResultPanel::Create(std::shared_ptr<HeroVo> lastHero) {
    const HeroModel* m = GrowthHeroes::Model();
    // The live hero is found through the old copy's index, so lastHero must be a separate object;
    // passing the model's own entry would print equal numbers on both sides. With no copy, no
    // model or no hero at that index the panel stays unfilled.
    const auto hero = lastHero && m ? m->GetHero(lastHero->index) : nullptr;
    if (!hero) return;
    const StaticHeroVo* row = GrowthHeroes::Row(hero->templateId);
    ScreenKit::Text(txtName, row ? row->heroName : std::string());
    auto pair = [](const plat::Ref<plat::UILabel>& before, const plat::Ref<plat::UILabel>& after, int32_t was,
                   int32_t now) {
        ScreenKit::Text(before, std::to_string(was));
        ScreenKit::Text(after, std::to_string(now));
    };
    pair(txtLiLiang, txtLiLiangDown, lastHero->liliang, hero->liliang);
    pair(txtZhiLi, txtZhiLiDown, lastHero->zhili, hero->zhili);
    pair(txtMinJie, txtMinJieDown, lastHero->mingjie, hero->mingjie);
    pair(txtTiZhi, txtTiZhiDown, lastHero->tizi, hero->tizi);
    pair(txtRenXing, txtRenXingDown, lastHero->renxing, hero->renxing);
    // Both ranks come from the live hero, not from lastHero: a hero now at pinjie 4 shows "+5"
    // before and "+4" after.
    ScreenKit::Text(txtJie, "+" + std::to_string(hero->pinjie + 1));
    ScreenKit::Text(txtDown, "+" + std::to_string(hero->pinjie));
    if (HeroIcon* i = heroResult1.Get()) i->CreateHeroVo(hero);
    // Only the template, rank 0 and the configured star are set, the star falling back to 0
    // without a row.
    returned = std::make_shared<HeroVo>();
    returned->templateId = hero->templateId;
    returned->pinjie = 0;
    returned->star = row ? row->star : 0;
    if (HeroIcon* i = heroResult2.Get()) i->CreateHeroVo(returned);
}
