/*
 * Draws the plate of one hero and redraws it whenever the server sends hero data. Create stores
 * the record and calls Show; Start registers for the push, which leads to the same Show. Show may
 * first swap the record for the hero model's current one, then finds the static row, keeps or
 * replaces the figure and fills in the texts and sprites. The main role takes a separate branch
 * with fewer widgets.
 */
#include "hero/view/NowHeroInfo.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/model/HeroModel.h"
#include "hero/view/HeroUi.h"
#include "hero/view/SpineHeroView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

void NowHeroInfo::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("xx", xx);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("imgColor", imgColor);
    v.Field("imgNameBg", imgNameBg);
    v.Field("imgType", imgType);
    v.Field("txtXingXing", txtXingXing);
    v.Field("txtDingWei", txtDingWei);
    v.Field("heroViewParent", heroViewParent);
    v.Field("nameCenter", nameCenter);
}

void NowHeroInfo::Start() {
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &NowHeroInfo::OnHeroPush));
        // Remembers that the listener was really added, so OnDestroyed removes it only in that
        // case.
        listening_ = true;
    }
}

void NowHeroInfo::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &NowHeroInfo::OnHeroPush));
    listening_ = false;
}

// The parameter is not read, since Show fetches the record from the hero model. A push that
// arrives before Create finds no record and changes nothing.
void NowHeroInfo::OnHeroPush(const EventParam&) { Show(); }

void NowHeroInfo::Create(std::shared_ptr<HeroVo> obj) {
    heroVo = std::move(obj);
    Show();
}

void NowHeroInfo::ChangeRenderQ(int rq) {
    // Stored as well as passed on, so a figure that Show builds later gets the same depth.
    renderQ = rq;
    if (SpineHeroView* v = heroView.Get()) v->ChangeRanderQ(rq);
}

void NowHeroInfo::Show() {
    if (!heroVo) return;
    // The latest server values, except in the friend panel, which shows a friend's hero. A hero
    // that has left the hero model keeps showing as it was last seen.
    const UIManager* ui = UIManager::instance;
    const bool friendPanel = ui && ui->GetPanelById(PANEL_ID::FriendInfoPanel);
    if (!friendPanel && DataPool::instance && DataPool::instance->heroModel)
        if (auto latest = DataPool::instance->heroModel->GetHero(heroVo->index)) heroVo = latest;
    const StaticDataPool* t = StaticDataPool::instance;
    staticHero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(heroVo->templateId) : nullptr;

    // The figure is rebuilt only when template or skin differ, so a push that merely raises the
    // level does not recreate it.
    HeroPlate::EnsureFigure(heroView, heroViewParent.Get(), heroVo->templateId, heroVo->pifuId, renderQ);
    // All stars go off first and only the branch for ordinary heroes lights them, so the main role
    // shows none.
    HeroPlate::ShowStars(xx, 0);
    if (txtLevel) txtLevel->SetText(HeroUi::LevelText(heroVo->level));
    if (txtJie) txtJie->SetText(HeroUi::RankText(heroVo->pinjie));
    // Without a static row the name plate, grade letter and role sprite keep their previous
    // pictures.
    if (staticHero) {
        HeroUi::SetSprite(imgNameBg.Get(), HeroUi::NameBgSprite(staticHero->color));
        ScreenKit::ColorLetter(imgColor, staticHero->color);
        if (imgType) HeroUi::SetSprite(imgType.Get(), HeroUi::RoleSprite(staticHero->type));
    }
    if (heroVo->isMainRole) {
        if (txtName) {
            // The main role carries the player's own name, in the colour for grade 0, instead of
            // the name in the hero table.
            txtName->SetText(DataPool::instance ? DataPool::instance->roleVo.roleName : std::string());
            txtName->SetColor(AITool::GetHeroNameColor(0));
        }
        ScreenKit::Show(imgColor, false);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtXingXing, false);
        ScreenKit::Show(txtDingWei, false);
    } else {
        if (txtName) {
            txtName->SetText(staticHero ? staticHero->heroName : std::string());
            txtName->SetColor(AITool::GetHeroNameColor(staticHero ? staticHero->color : 0));
        }
        // One plate can change from the main role to another hero, so whatever the branch above
        // hides is turned on again here.
        ScreenKit::Show(imgColor, true);
        ScreenKit::Show(txtJie, true);
        HeroPlate::ShowStars(xx, heroVo->star);
        if (txtXingXing) {
            ScreenKit::Show(txtXingXing, true);
            txtXingXing->SetText("x" + std::to_string(heroVo->star));
        }
        ScreenKit::Show(txtDingWei, true);
    }
    // With nameCenter set the name keeps its place. Otherwise it moves next to the grade letter,
    // whose position is used even while the letter is hidden for the main role.
    if (!nameCenter) HeroPlate::PlaceName(txtName.Get(), imgColor.Get());
    if (txtDingWei && staticHero) txtDingWei->SetText(staticHero->GetAttackTypeDesc() + staticHero->GetHeroTypeDesc());
}
