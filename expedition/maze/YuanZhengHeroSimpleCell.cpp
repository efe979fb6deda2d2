/*
 * Fills one small portrait from two sources: Create looks a roster hero up by index in the maze
 * model, while CreateEnemy is handed a template id and hp directly. Both use ShowStaticInfo for
 * the picture and rarity, and both grey the picture at hp 0. Show works from the fields Create
 * stored.
 */
#include "expedition/maze/YuanZhengHeroSimpleCell.h"

#include "core/DataPool.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroModel.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"

void YuanZhengHeroSimpleCell::Fields(plat::FieldVisitor& v) {
    v.Field("groupHero", groupHero);
    v.Field("groupHp", groupHp);
    v.Field("icon", icon);
    v.Field("imgHp", imgHp);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
}

void YuanZhengHeroSimpleCell::SetGrey(bool on) {
    greyed = on;
    // Only the picture darkens: the cell's frames and bars keep their own colours.
    MazeUi::Grey(icon.Get() ? icon->gameObject() : nullptr, on);
}

void YuanZhengHeroSimpleCell::Create(int32_t heroIndex, bool withHp, bool lastHp, int32_t given) {
    index = heroIndex;
    showHp = withHp;
    ifLastHp = lastHp;
    hp1 = given;
    ScreenKit::Show(groupHero, index != 0);
    // An empty slot clears the grey that an earlier fallen hero may have left on the picture.
    if (index == 0) return SetGrey(false);
    Show();
}

void YuanZhengHeroSimpleCell::Show() {
    const YuanZhengModel* m = MazeUi::Model();
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    heroVo = heroes ? heroes->GetHero(index) : nullptr;
    // Place -1, for no model or a hero outside the roster, makes At give 0, so the hero looks
    // fallen unless the caller supplied the hp.
    const int place = m ? m->RosterPlace(index) : -1;
    hp = ifLastHp ? hp1 : (m ? YuanZhengModel::At(m->hps, place) : 0);
    ScreenKit::Show(groupHp, showHp);
    // Hp is out of 100: 45 fills 0.45 of the bar.
    if (plat::UISprite* s = imgHp.Get()) s->SetFillAmount(float(hp) / 100.0f);
    SetGrey(hp == 0);
    ShowStaticInfo(MazeUi::HeroRow(m ? YuanZhengModel::At(m->templateIds, place) : 0));
}

void YuanZhengHeroSimpleCell::CreateEnemy(int32_t templateId, int32_t enemyHp) {
    const StaticHeroVo* row = MazeUi::HeroRow(templateId);
    ScreenKit::Show(groupHero, row != nullptr);
    if (!row) return SetGrey(false);
    ShowStaticInfo(row);
    hp = enemyHp;
    if (plat::UISprite* s = imgHp.Get()) s->SetFillAmount(float(hp) / 100.0f);
    SetGrey(hp == 0);
}

void YuanZhengHeroSimpleCell::ShowStaticInfo(const StaticHeroVo* row) {
    if (!row) return;
    ScreenKit::Show(imgColor, row->templeteId != 80000001);
    ScreenKit::HeroIcon(icon, row->icon);
    ScreenKit::ColorLetter(imgColor, row->color);
    ScreenKit::ColorFrame(imgColorBg, row->color);
}
