#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class HeroStarComponent;
class RankVo;

// A row of a boss-damage board (rank kinds 5, 6, 10 and 11): `nowDamage` shows the total and
// `allDamage` the current period's damage (the template's names say the opposite); the boards
// of kinds 6, 10 and 11 show only the current damage.
class RankingBossBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(RankingBossBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    // 99999, 10万, 2亿3456万: large numbers with 万 and 亿.
    static std::string ZipNum(int64_t n);

    plat::Ref<plat::UITexture> iconHead;
    plat::Ref<plat::UILabel> nowDamage, allDamage, txtRank, txtLv, txtName;
    plat::Ref<plat::GameObject> txtWeiShangBang, objTeamMember;
    plat::Ref<HeroStarComponent> heroStar;
    std::shared_ptr<RankVo> rankVo;
    int type = -1;
    int meRank = -1;
};
