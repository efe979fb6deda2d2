#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroIcon;
class HeroStarComponent;
class RankVo;

// One row of the camp-war ranking, also the player's fixed row: points, head, name, level,
// reincarnation stars and the three squads. A tap marks the row; one row is marked at a time.
class ZhenYingZhanRankBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhenYingZhanRankBar)

    void Fields(plat::FieldVisitor& v) override;
    // A RankVo, or none (the row draws nothing).
    void Create(const std::any& data) override;
    // Raises the row-click event first, then acts on the row, its mark or a hero icon.
    void BtnClick(plat::GameObject* btn) override;
    // Another row was clicked (in the list or the fixed own row): drop this row's mark.
    void ScrollerBarClick(const EventParam& obj);

    std::shared_ptr<RankVo> rankVo;
    plat::Ref<plat::UITexture> iconHead;
    plat::Ref<plat::UILabel> txtName, txtRank, txtZhanLi, txtLv;
    plat::Ref<plat::GameObject> txtWeiShangBang, btnInfo;
    plat::Ref<HeroStarComponent> heroStar;
    std::vector<plat::Ref<HeroIcon>> heroIcons, heroIcon1, heroIcon2;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
