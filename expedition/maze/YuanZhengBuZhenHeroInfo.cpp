/*
 * Fills the information card of one stage position from a hero record, its static row and the maze
 * model. The main role and ordinary heroes use separate name and level labels, so Create first
 * switches visibility and then fills the branch that applies. Cards are reused as the line-up
 * changes, so visibility is set both ways on each call with a hero, undoing what the previous one
 * left.
 */
#include "expedition/maze/YuanZhengBuZhenHeroInfo.h"

#include <string>

#include "core/DataPool.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroUi.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {
// A backdrop keeps the size the card gives it.
void Backdrop(const plat::Ref<plat::UISprite>& sprite, const std::string& name) {
    // An empty name is ignored, so the sprite from the previous hero stays in place.
    if (plat::UISprite* s = sprite.Get(); s && !name.empty()) s->SetSpriteName(name);
}
} // namespace

void YuanZhengBuZhenHeroInfo::Fields(plat::FieldVisitor& v) {
    v.Field("container", container);
    v.Field("txtName", txtName);
    v.Field("txtNameMain", txtNameMain);
    v.Field("txtLevel", txtLevel);
    v.Field("txtLevelMain", txtLevelMain);
    v.Field("txtStarNum", txtStarNum);
    v.Field("txtJie", txtJie);
    v.Field("imgHp", imgHp);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
    v.Field("imgColorBgBuZhen", imgColorBgBuZhen);
    v.Field("imgType", imgType);
}

void YuanZhengBuZhenHeroInfo::Create(const std::shared_ptr<HeroVo>& hero) {
    ScreenKit::Show(container, hero != nullptr);
    // An empty position hides the whole container and drops the record, so the widgets inside need
    // no reset.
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
    ScreenKit::Show(imgColor, !main);
    ScreenKit::Show(imgType, !main);
    ScreenKit::Show(imgColorBg, !main);
    const DataPool* pool = DataPool::instance;
    // The main role's name comes from the player's role data, not the static row, and its backdrop
    // is one fixed sprite instead of one by quality.
    if (main) {
        ScreenKit::Text(txtNameMain, pool ? pool->roleVo.roleName : std::string());
        Backdrop(imgColorBgBuZhen, "buzhen_zhujue");
    } else {
        // Without a static row the name is cleared, while the type, quality and backdrop sprites
        // are left alone.
        ScreenKit::Text(txtName, row ? row->heroName : std::string());
        // From the quality's name colour at the top to white at the foot.
        if (plat::UILabel* name = txtName.Get(); name && row) {
            name->SetColor(plat::Color::White());
            name->SetGradient(AITool::GetHeroNameColor(row->color), plat::Color::White());
        }
        if (row) {
            // Types and qualities outside the tables keep the sprites as they were.
            HeroUi::SetSprite(imgType.Get(), HeroUi::RoleSprite(row->type));
            ScreenKit::ColorLetter(imgColor, row->color);
            Backdrop(imgColorBg, HeroUi::NameBgSprite(row->color));
            static const char* const kBuZhenBgs[] = {"buzhen_hui", "buzhen_lv", "buzhen_lan",
                                                     "buzhen_zi", "buzhen_cheng", "buzhen_hong"};
            // Quality counts from 1, so 3 picks entry 2, "buzhen_lan"; the test keeps 0 or 7 from
            // reading outside the table.
            if (row->color >= 1 && row->color <= 6) Backdrop(imgColorBgBuZhen, kBuZhenBgs[row->color - 1]);
        }
    }
    // These labels are written for both kinds of hero; the visibility set above decides which of
    // them appear.
    ScreenKit::Text(txtJie, "+" + std::to_string(hero->pinjie));
    ScreenKit::Text(txtLevel, "Lv" + std::to_string(hero->level));
    ScreenKit::Text(txtLevelMain, "Lv" + std::to_string(hero->level));
    ScreenKit::Text(txtStarNum, "x" + std::to_string(hero->star));
    const YuanZhengModel* m = MazeUi::Model();
    // Health of 70 fills 0.7 of the bar; with no model the bar is empty.
    if (plat::UISprite* s = imgHp.Get()) s->SetFillAmount(float(m ? m->HpOf(hero->index) : 0) / 100.0f);
}
