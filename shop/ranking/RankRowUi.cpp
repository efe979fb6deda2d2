/*
 * Draws the pieces that ranking rows and showcase cells have in common, on raw widget pointers
 * that may be null. Static tables are looked up through StaticDataPool::instance at call time, and
 * where a table or row is absent the portrait, tier or map widgets keep what they showed.
 * DrawHeroIcon and OpenHeroInfo work as a pair: the first gives an icon its hero or empties it,
 * the second reads the hero back from the icon's simpleVo on a click.
 */
#include "shop/ranking/RankRowUi.h"

#include "core/DataPool.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJjcPool.h"
#include "startup/ResourceManager.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "ui/text/AITool.h"
#include "ui/panels/UIManager.h"

std::function<std::vector<std::string>()> RankRowUi::squadRoster;

namespace {

bool IsSquadMate(const std::string& name) {
    if (!RankRowUi::squadRoster) return false;
    const std::vector<std::string> roster = RankRowUi::squadRoster();
    // Matching is by role name, and the loop stops one short of the end: a roster of one entry
    // therefore yields no mates.
    for (size_t i = 0; i + 1 < roster.size(); ++i)
        if (roster[i] == name) return true;
    return false;
}

void DrawTeamMark(const RankRowUi::Parts& p, const RankVo& vo) {
    if (!p.objTeamMember) return;
    const DataPool* pool = DataPool::instance;
    const bool other = !pool || vo.roleId != pool->roleVo.roleId;
    const bool mate = other && IsSquadMate(vo.roleName);
    // Set on both outcomes, so a reused row that showed a mate before loses its mark when the new
    // player is not one.
    p.objTeamMember->SetActive(mate);
    if (!mate || !p.txtName) return;
    plat::Vec3 at = p.objTeamMember->localPosition();
    at.x = p.txtName->gameObject()->localPosition().x + float(p.txtName->printedSize().x) + 13;
    p.objTeamMember->SetLocalPosition(at);
}

} // namespace

void RankRowUi::Draw(const Parts& p, const RankVo& vo) {
    const bool ranked = vo.rank != 0;
    if (p.txtRank) {
        p.txtRank->gameObject()->SetActive(ranked);
        p.txtRank->SetText(std::to_string(vo.rank));
    }
    if (p.txtWeiShangBang) p.txtWeiShangBang->SetActive(!ranked);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(vo.templateId) : nullptr;
    // Only the portrait depends on the hero table; an unknown templateId leaves the old texture
    // while the rest of the row is still drawn.
    if (p.iconHead && hero) p.iconHead->SetTexture("PicRes/heroIcon/" + hero->icon);
    if (p.txtName) {
        // Role names are typed by players: never colour markup.
        p.txtName->SetSupportEncoding(false);
        p.txtName->SetText(vo.roleName);
    }
    if (p.txtLv) p.txtLv->SetText("Lv." + std::to_string(vo.level));
    if (p.heroStar) p.heroStar->Create(vo.zhuanshen);
    // Has to follow the name's SetText, because the mark's position is taken from printedSize().
    DrawTeamMark(p, vo);
}

void RankRowUi::DrawHeroIcon(HeroIcon* icon, const std::shared_ptr<SimpleHeroVo>& hero) {
    if (!icon) return;
    if (hero) {
        // The hero is shared with the RankVo, so zeroing star on it directly would change the
        // board's record for later readers.
        auto copy = std::make_shared<SimpleHeroVo>(*hero);
        copy->star = 0;
        icon->CreateRankIcon(std::move(copy));
    } else {
        icon->simpleVo = nullptr; // a reused icon drops the hero it showed before
        icon->CreateHeroVo(nullptr);
    }
    icon->gameObject()->SetActive(true);
}

void RankRowUi::OpenHeroInfo(const HeroIcon& icon) {
    const StaticDataPool* t = StaticDataPool::instance;
    // An icon without a hero looks up id 0, so opening nothing relies on the hero table having no
    // row 0.
    const int id = icon.simpleVo ? icon.simpleVo->templateId : 0;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
    if (hero) HeroIcon::ShowInfo(*hero); // an empty icon opens nothing
}

void RankRowUi::DrawArenaTier(plat::UITexture* emblem, plat::UILabel* name, plat::UILabel* points, int32_t jifen) {
    const StaticDataPool* t = StaticDataPool::instance;
    // The argument is the player's points, not a tier id; the pool finds the tier that belongs to
    // them.
    const StaticJjcVo* tier = t && t->staticJjcPool ? t->staticJjcPool->GetStaticDataVo(jifen) : nullptr;
    // Written before the tier test, so the points appear even when no tier is found.
    if (points) points->SetText(std::to_string(jifen));
    if (!tier) return;
    // The emblem keeps the template's size: textures carry no pixel size of their own here.
    if (emblem) {
        const AssetPtr a = ResourceManager::GetRank(tier->icon);
        // When GetRank gives no texture, the path is built from the icon name: an icon "x" becomes
        // "PicRes/rankIcon/x".
        emblem->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/rankIcon/" + tier->icon);
    }
    if (name) name->SetText(tier->duanwei);
}

void RankRowUi::DrawMap(plat::UILabel* map, plat::UILabel* level, int32_t openLevel) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticGameLevelVo* row = t && t->staticGameLevelPool ? t->staticGameLevelPool->GetStaticDataVo(openLevel) : nullptr;
    if (!row) return;
    if (map) map->SetText(AITool::GetMapName(row->chapterId));
    const std::vector<std::string> parts = plat::Split(row->name, "-");
    // A level name needs at least three pieces. With fewer, the map label has already been set,
    // the level label keeps its old text and the name is logged; pieces after the third are
    // ignored.
    if (parts.size() < 3) {
        plat::Log::Error("RankRowUi: level " + std::to_string(openLevel) + " has no map-level name: " + row->name);
        return;
    }
    if (level) level->SetText(parts[1] + "-" + parts[2]);
}
