#pragma once
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class HeroIcon;
class HeroStarComponent;
class RankVo;

// A leaderboard row of the campaign, endless-tower, power and arena boards, also the player's
// own row and the top player's: what it measures follows the ranking screen's current kind. A
// click on the row opens or closes the line-up popup.
class RankingBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(RankingBar)
    static constexpr int kMainRoleTemplate = 80000001;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* obj) override;
    // The badge of a skill by its trigger type and the type of the talent that opens it; empty
    // where there is none.
    static const char* SkillBadge(int chufaType, int talentType);

    plat::Ref<plat::UITexture> iconHead;
    plat::Ref<plat::GameObject> heroGroup;
    std::vector<plat::Ref<HeroIcon>> heroIcons;
    plat::Ref<plat::GameObject> skillGroup;
    std::vector<plat::Ref<plat::UITexture>> skillIcons;
    std::vector<plat::Ref<plat::UISprite>> skillTypes;
    plat::Ref<plat::UILabel> txtRank, txtZhanLi;
    plat::Ref<plat::GameObject> mapGroup;
    plat::Ref<plat::UILabel> txtMap, txtMapLevel, txtWuJinLevel;
    plat::Ref<plat::GameObject> txtWeiShangBang;
    plat::Ref<plat::UILabel> txtLv, txtName;
    plat::Ref<plat::GameObject> groupPVP;
    plat::Ref<plat::UITexture> imgRank;
    plat::Ref<plat::UILabel> imgRankName, txtPVPJiFen;
    plat::Ref<plat::GameObject> btnInfo, objTeamMember;
    plat::Ref<HeroStarComponent> heroStar;
    std::shared_ptr<RankVo> rankVo;
    int type = -1;
    int meRank = -1;

protected:
    void Start() override;

private:
    void ShowSkill(size_t slot, int32_t skillId);
    void FillLineUp();
};
