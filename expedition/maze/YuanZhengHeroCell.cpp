/*
 * Fills one hero slot either from the player's roster or from an enemy template. Create leads to
 * Show, which joins three sources: the maze model for health and template, the hero list for level
 * and stars, and the static row for the art. CreateEnemy needs only the row and the health passed
 * in. Both share ShowStaticInfo and grey the picture at zero health.
 */
#include "expedition/maze/YuanZhengHeroCell.h"

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {
const char* kColorSprites[] = {"c-u3d", "b-u3d", "a-u3d", "s-u3d", "ss-u3d", "sss-u3d"};
const char* kTypeSprites[] = {"gong", "fu", "fang", "quan"};

void Fill(const plat::Ref<plat::UISprite>& bar, int32_t hp) {
    // Health is a percentage, so 45 fills 0.45 of the bar.
    if (plat::UISprite* s = bar.Get()) s->SetFillAmount(float(hp) / 100.0f);
}
} // namespace

void YuanZhengHeroCell::Fields(plat::FieldVisitor& v) {
    v.Field("groupHero", groupHero);
    v.Field("groupHp", groupHp);
    v.Field("icon", icon);
    v.Field("imgColor", imgColor);
    v.Field("colorBg", colorBg);
    v.Field("imgType", imgType);
    v.Field("imgHp", imgHp);
    v.Field("txtLevel", txtLevel);
    v.Field("txtjie", txtjie);
    v.Field("xxs", xxs);
}

void YuanZhengHeroCell::SetGrey(bool on) {
    greyed = on;
    // Only the picture darkens: the cell's frames and bars keep their own colours.
    MazeUi::Grey(icon.Get() ? icon->gameObject() : nullptr, on);
}

void YuanZhengHeroCell::Create(int32_t heroIndex, bool withHp, bool lastHp) {
    index = heroIndex;
    showHp = withHp;
    ifLastHp = lastHp;
    // Index 0 stands for an empty slot: the hero group is hidden and the grey cleared, so nothing
    // of a previous hero's state stays on a reused cell.
    if (index == 0) {
        ScreenKit::Show(groupHero, false);
        SetGrey(false);
        return;
    }
    ScreenKit::Show(groupHero, true);
    Show();
}

void YuanZhengHeroCell::Show() {
    const YuanZhengModel* m = MazeUi::Model();
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    heroVo = heroes ? heroes->GetHero(index) : nullptr;
    const int place = m ? m->RosterPlace(index) : -1;
    const int32_t templateId = m ? YuanZhengModel::At(m->templateIds, place) : 0;
    // ifLastHp picks the list: hp2s when set, hps otherwise. Without a model the health is 0 and
    // the picture turns grey.
    hp = m ? YuanZhengModel::At(ifLastHp ? m->hp2s : m->hps, place) : 0;
    ScreenKit::Show(groupHp, showHp);
    // Capped at 100, so a larger value from the model still draws as a full bar.
    hp = std::min(hp, 100);
    Fill(imgHp, hp);
    SetGrey(hp == 0);
    const StaticHeroVo* row = MazeUi::HeroRow(templateId);
    // Must run before the hero branch below: it switches imgType on for any known row, and the
    // branch for a missing hero switches it off again.
    ShowStaticInfo(row);
    ScreenKit::Stars(xxs, 0);
    if (heroVo) {
        ScreenKit::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
        const bool main = heroVo->isMainRole;
        // The main role shows neither stars, grade text nor colour frames; for other heroes they
        // are switched back on, since the cell may have held the main role before.
        ScreenKit::Show(txtjie, !main);
        ScreenKit::Show(imgColor, !main);
        ScreenKit::Show(colorBg, !main);
        if (!main) {
            ScreenKit::Stars(xxs, heroVo->star);
            ScreenKit::Text(txtjie, "+" + std::to_string(heroVo->pinjie));
        }
    } else {
        // A hero missing from the hero list still gets its picture and base stars from the static
        // row, with level and grade shown as zero.
        ScreenKit::Stars(xxs, row ? row->star : 0);
        ScreenKit::Text(txtjie, "+0");
        ScreenKit::Text(txtLevel, "Lv.0");
        ScreenKit::Show(imgType, false);
    }
}

void YuanZhengHeroCell::CreateEnemy(int32_t templateId, int32_t enemyHp) {
    const StaticHeroVo* row = MazeUi::HeroRow(templateId);
    // Without a row there is nothing to draw, so the slot is hidden like an empty one.
    if (!row) {
        ScreenKit::Show(groupHero, false);
        SetGrey(false);
        ScreenKit::Show(imgType, false);
        return;
    }
    // This one template is shown without its colour mark.
    ScreenKit::Show(imgColor, row->templeteId != 80000001);
    ScreenKit::Show(groupHero, true);
    ShowStaticInfo(row);
    ScreenKit::Stars(xxs, 0);
    ScreenKit::Show(txtjie, false);
    ScreenKit::Show(txtLevel, false);
    hp = enemyHp;
    Fill(imgHp, hp);
    SetGrey(hp == 0);
}

void YuanZhengHeroCell::ShowStaticInfo(const StaticHeroVo* row) {
    ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
    if (!row) return;
    // Colours run from 1 and the table from 0: colour 3 takes "a-u3d". A colour outside 1 to 6
    // leaves the sprite as it was.
    if (row->color >= 1 && row->color <= 6) MazeUi::Sprite(imgColor, kColorSprites[row->color - 1]);
    if (colorBg.Get()) MazeUi::Sprite(colorBg, AITool::GetColorBg(row->color));
    if (plat::UISprite* t = imgType.Get()) {
        t->gameObject()->SetActive(true);
        if (row->type >= 1 && row->type <= 4) t->SetSpriteName(kTypeSprites[row->type - 1]);
        // Resizes the widget to the new sprite's own size, which can differ between types.
        t->MakePixelPerfect();
    }
}
