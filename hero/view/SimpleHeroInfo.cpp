/*
 * Fills a hero plate from a light hero record and the config row its caller hands in. Create
 * stores both and runs Show, which asks the shared plate helper for the figure and then sets
 * labels, sprites and stars. The main role, told apart by its template id, is named from the
 * player's own data and has no colour letter, rank or position text.
 */
#include "hero/view/SimpleHeroInfo.h"

#include "core/DataPool.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroUi.h"
#include "hero/view/SpineHeroView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

void SimpleHeroInfo::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("xx", xx);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("imgColor", imgColor);
    v.Field("imgNameBg", imgNameBg);
    v.Field("imgType", imgType);
    v.Field("txtDingWei", txtDingWei);
    v.Field("heroViewParent", heroViewParent);
    v.Field("nameCenter", nameCenter);
}

// The row is held as a bare pointer, so it must outlive the plate. Null is accepted: the name of
// an ordinary hero is then empty and the colour and type sprites stay as they were.
void SimpleHeroInfo::Create(std::shared_ptr<SimpleHeroVo> vo, const StaticHeroVo* row) {
    heroVo = std::move(vo);
    staticHero = row;
    Show();
}

// Works before or after Create: the stored value goes into the next Show, and a figure that
// already exists is told at once.
void SimpleHeroInfo::ChangeRenderQ(int rq) {
    renderQ = rq;
    if (SpineHeroView* v = heroView.Get()) v->ChangeRanderQ(rq);
}

void SimpleHeroInfo::Show() {
    if (!heroVo) return;
    HeroPlate::EnsureFigure(heroView, heroViewParent.Get(), heroVo->templateId, heroVo->pifuId, renderQ);
    // Reset first, because only the branch for ordinary heroes sets a star count; a plate reused
    // for the main role would otherwise keep the previous one.
    HeroPlate::ShowStars(xx, 0);
    if (txtLevel) txtLevel->SetText(HeroUi::LevelText(heroVo->level));
    if (txtJie) txtJie->SetText(HeroUi::RankText(heroVo->pinjie));
    if (staticHero) {
        HeroUi::SetSprite(imgNameBg.Get(), HeroUi::NameBgSprite(staticHero->color));
        ScreenKit::ColorLetter(imgColor, staticHero->color);
        if (imgType) HeroUi::SetSprite(imgType.Get(), HeroUi::RoleSprite(staticHero->type));
    }
    if (heroVo->templateId == HeroUi::kMainRoleTemplate) {
        if (txtName) {
            txtName->SetText(DataPool::instance ? DataPool::instance->roleVo.roleName : std::string());
            txtName->SetColor(AITool::GetHeroNameColor(0));
        }
        ScreenKit::Show(imgColor, false);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtDingWei, false);
    } else {
        if (txtName) {
            txtName->SetText(staticHero ? staticHero->heroName : std::string());
            txtName->SetColor(AITool::GetHeroNameColor(staticHero ? staticHero->color : 0));
        }
        ScreenKit::Show(imgColor, true);
        ScreenKit::Show(txtJie, true);
        HeroPlate::ShowStars(xx, heroVo->star);
        ScreenKit::Show(txtDingWei, true);
    }
    if (!nameCenter) HeroPlate::PlaceName(txtName.Get(), imgColor.Get());
    if (txtDingWei && staticHero) txtDingWei->SetText(staticHero->GetAttackTypeDesc() + staticHero->GetHeroTypeDesc());
}
