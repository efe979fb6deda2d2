#include "expedition/maze/YuanZhengHeroCell.h"

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {
const char* kColorSprites[] = {"c-u3d", "b-u3d", "a-u3d", "s-u3d", "ss-u3d", "sss-u3d"};
const char* kTypeSprites[] = {"gong", "fu", "fang", "quan"};

void Fill(const plat::Ref<plat::UISprite>& bar, int32_t hp) {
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
    if (index == 0) {
        GrowthUi::Show(groupHero, false);
        SetGrey(false);
        return;
    }
    GrowthUi::Show(groupHero, true);
    Show();
}

void YuanZhengHeroCell::Show() {
    const YuanZhengModel* m = MazeUi::Model();
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    heroVo = heroes ? heroes->GetHero(index) : nullptr;
    const int place = m ? m->RosterPlace(index) : -1;
    const int32_t templateId = m ? YuanZhengModel::At(m->templateIds, place) : 0;
    hp = m ? YuanZhengModel::At(ifLastHp ? m->hp2s : m->hps, place) : 0;
    GrowthUi::Show(groupHp, showHp);
    hp = std::min(hp, 100);
    Fill(imgHp, hp);
    SetGrey(hp == 0);
    const StaticHeroVo* row = MazeUi::HeroRow(templateId);
    ShowStaticInfo(row);
    GrowthUi::Stars(xxs, 0);
    if (heroVo) {
        GrowthUi::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
        const bool main = heroVo->isMainRole;
        GrowthUi::Show(txtjie, !main);
        GrowthUi::Show(imgColor, !main);
        GrowthUi::Show(colorBg, !main);
        if (!main) {
            GrowthUi::Stars(xxs, heroVo->star);
            GrowthUi::Text(txtjie, "+" + std::to_string(heroVo->pinjie));
        }
    } else {
        GrowthUi::Stars(xxs, row ? row->star : 0);
        GrowthUi::Text(txtjie, "+0");
        GrowthUi::Text(txtLevel, "Lv.0");
        GrowthUi::Show(imgType, false);
    }
}

void YuanZhengHeroCell::CreateEnemy(int32_t templateId, int32_t enemyHp) {
    const StaticHeroVo* row = MazeUi::HeroRow(templateId);
    if (!row) {
        GrowthUi::Show(groupHero, false);
        SetGrey(false);
        GrowthUi::Show(imgType, false);
        return;
    }
    GrowthUi::Show(imgColor, row->templeteId != 80000001);
    GrowthUi::Show(groupHero, true);
    ShowStaticInfo(row);
    GrowthUi::Stars(xxs, 0);
    GrowthUi::Show(txtjie, false);
    GrowthUi::Show(txtLevel, false);
    hp = enemyHp;
    Fill(imgHp, hp);
    SetGrey(hp == 0);
}

void YuanZhengHeroCell::ShowStaticInfo(const StaticHeroVo* row) {
    GrowthUi::HeroIcon(icon, row ? row->icon : std::string());
    if (!row) return;
    if (row->color >= 1 && row->color <= 6) MazeUi::Sprite(imgColor, kColorSprites[row->color - 1]);
    if (colorBg.Get()) MazeUi::Sprite(colorBg, AITool::GetColorBg(row->color));
    if (plat::UISprite* t = imgType.Get()) {
        t->gameObject()->SetActive(true);
        if (row->type >= 1 && row->type <= 4) t->SetSpriteName(kTypeSprites[row->type - 1]);
        t->MakePixelPerfect();
    }
}
