/*
 * Fills one leaderboard row from a RankVo and skips widget pointers that are null. Draw writes the
 * rank, portrait, name, level and star badge, then calls DrawTeamMark, which places the mark by
 * the printed width of the name, so the name label must have its text by then. The roster is asked
 * for again through squadRoster whenever a row of another player with a mark widget is drawn.
 */
#include "shop/ranking/RankRowLook.h"

#include "core/DataPool.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

std::function<std::vector<std::string>()> RankRowLook::squadRoster;

namespace {

bool IsSquadMate(const std::string& name) {
    // Calling an empty std::function throws, so an unset roster has to mean no mates.
    if (!RankRowLook::squadRoster) return false;
    const std::vector<std::string> roster = RankRowLook::squadRoster();
    // The bound is i + 1 < size() because size() - 1 would wrap around on an empty roster. With
    // {A, B, C} only A and B are compared.
    for (size_t i = 0; i + 1 < roster.size(); ++i)
        if (roster[i] == name) return true;
    return false;
}

void DrawTeamMark(const RankRowLook::Parts& p, const RankVo& vo) {
    if (!p.objTeamMember) return;
    const DataPool* pool = DataPool::instance;
    // Without a DataPool there is no own id to compare with, so the row counts as another
    // player's.
    const bool other = !pool || vo.roleId != pool->roleVo.roleId;
    const bool mate = other && IsSquadMate(vo.roleName);
    p.objTeamMember->SetActive(mate);
    if (!mate || !p.txtName) return;
    plat::Vec3 at = p.objTeamMember->localPosition();
    // A name at x 40 that prints 100 wide puts the mark at 40 + 100 + 13 = 153.
    at.x = p.txtName->gameObject()->localPosition().x + float(p.txtName->printedSize().x) + 13;
    p.objTeamMember->SetLocalPosition(at);
}

} // namespace

void RankRowLook::Draw(const Parts& p, const RankVo& vo) {
    const bool ranked = vo.rank != 0;
    if (p.txtRank) {
        p.txtRank->gameObject()->SetActive(ranked);
        p.txtRank->SetText(std::to_string(vo.rank));
    }
    if (p.txtWeiShangBang) p.txtWeiShangBang->SetActive(!ranked);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(vo.templateId) : nullptr;
    if (p.iconHead && hero) p.iconHead->SetTexture("PicRes/heroIcon/" + hero->icon);
    if (p.txtName) {
        // Role names are typed by players: never colour markup.
        p.txtName->SetSupportEncoding(false);
        p.txtName->SetText(vo.roleName);
    }
    if (p.txtLv) p.txtLv->SetText("Lv." + std::to_string(vo.level));
    if (p.heroStar) p.heroStar->Create(vo.zhuanshen);
    DrawTeamMark(p, vo);
}
