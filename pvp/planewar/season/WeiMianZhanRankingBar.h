#pragma once
#include <memory>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroStarComponent;
class RankVo;

// One row of a plane-war ranking, also the player's pinned row. Rows do not react to clicks.
class WeiMianZhanRankingBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanRankingBar)

    void Fields(plat::FieldVisitor& v) override;
    // A RankVo, or none (the row draws nothing).
    void Create(const std::any& data) override;

    std::shared_ptr<RankVo> rankVo;
    plat::Ref<plat::UITexture> iconHead, imgRank;
    plat::Ref<plat::UILabel> txtJiFen, txtRank, txtLv, txtName;
    plat::Ref<plat::GameObject> txtWeiShangBang, objTeamMember;
    plat::Ref<HeroStarComponent> heroStar;

protected:
    void Start() override {}
};
