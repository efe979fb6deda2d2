/*
 * Fills the pill panel for one hero and pages through the line-up. Create does all the drawing: it
 * rebuilds the paging list, finds the hero's place in it, then sets the background, the hero plate
 * and the five rows. Start calls it for the hero screen's hero unless a caller already has, and
 * BtnClick calls it again for the neighbour, so list and position are fresh after each page.
 */
#include "herocraft/pills/HeroDanYaoPanel.h"

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/view/NowHeroInfo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "platform/widgets/UITexture.h"

void HeroDanYaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
    v.Field("nowHeroInfo", nowHeroInfo);
    v.Field("btnUp", btnUp);
    v.Field("btnDown", btnDown);
    v.Field("bgTexture", bgTexture);
}

void HeroDanYaoPanel::Start() {
    BindClick(btnUp.Get(), "BtnClick", &HeroDanYaoPanel::BtnClick);
    BindClick(btnDown.Get(), "BtnClick", &HeroDanYaoPanel::BtnClick);
    // Opened by id from the hero screen: the hero is the one that screen shows.
    if (!created_ && DataPool::instance && DataPool::instance->uiData)
        if (HeroVo* shown = DataPool::instance->uiData->nowHeroPanelHero) Create(shown);
}

void HeroDanYaoPanel::Create(HeroVo* hero) {
    const HeroModel* m = GrowthHeroes::Model();
    // Only the index is taken from the hero passed in; what is drawn is the model's own entry. An
    // unknown index leaves the panel as it was.
    const auto owned = hero && m ? m->GetHero(hero->index) : nullptr;
    if (!owned) return;
    created_ = true;
    nowHeroIndex = owned->index;
    buzhenHero.clear();
    // Stays -1 when the hero is not in the line-up, which BtnClick takes as nothing to page.
    nowPos = -1;
    if (HeroLineUps::current)
        for (int32_t i : HeroLineUps::current->GetZhenRong(0))
            if (m->GetHero(i)) buzhenHero.push_back(i);
    for (size_t i = 0; i < buzhenHero.size(); ++i)
        if (buzhenHero[i] == nowHeroIndex) nowPos = int(i);

    const StaticHeroVo* row = GrowthHeroes::Row(owned->templateId);
    if (plat::UITexture* bg = bgTexture.Get()) {
        const AssetPtr pic = ResourceManager::GetBigPic(
            HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(owned->templateId, row ? row->zhongzu : 0)));
        bg->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : std::string());
    }
    if (NowHeroInfo* plate = nowHeroInfo.Get()) plate->Create(owned);
    // The type advances even for a cell that is not wired, so cell3 shows type 23 whether or not
    // cell2 exists.
    int type = HeroDanYaoBar::kFirstType;
    for (auto* c : {&cell1, &cell2, &cell3, &cell4, &cell5})
        if (HeroDanYaoBar* bar = c->Get()) bar->Create(nowHeroIndex, type++);
        else ++type;
}

void HeroDanYaoPanel::BtnClick(plat::GameObject* btn) {
    // A hero outside the line-up, or an empty line-up: the paging buttons do nothing.
    const int n = int(buzhenHero.size());
    if (!btn || n == 0 || nowPos < 0 || nowPos >= n) return;
    // Paging wraps at both ends: with three heroes, up from position 0 goes to 2 and down from 2
    // goes to 0.
    int next = nowPos;
    if (btn->name() == "btnUp") next = nowPos == 0 ? n - 1 : nowPos - 1;
    else if (btn->name() == "btnDown") next = nowPos == n - 1 ? 0 : nowPos + 1;
    else return;
    const HeroModel* m = GrowthHeroes::Model();
    if (const auto hero = m ? m->GetHero(buzhenHero[size_t(next)]) : nullptr) Create(hero.get());
}
