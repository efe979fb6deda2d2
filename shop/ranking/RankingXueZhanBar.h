#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class HeroIcon;
class HeroStarComponent;
class RankVo;

// A row of the blood-arena board (kind 8): points, and a line-up popup whose heroes show only
// from Thursday to Sunday (UTC+8); at most one row of a list has its popup open.
class RankingXueZhanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(RankingXueZhanBar)
    static constexpr int kMainRoleTemplate = 80000001;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* obj) override;
    void ScrollerBarClick(const EventParam& obj);
    // Line-ups show from day 4 (Thursday) of the UTC+8 week.
    static bool LineUpsShown(int64_t serverMs);

    plat::Ref<plat::UITexture> iconHead;
    plat::Ref<plat::GameObject> heroGroup, btnInfo, imgWenHao, txtWeiShangBang, objTeamMember;
    std::vector<plat::Ref<HeroIcon>> heroIcons, heroIconTiBus;
    plat::Ref<plat::UILabel> txtRank, txtZhanLi, txtLv, txtName;
    plat::Ref<HeroStarComponent> heroStar;
    std::shared_ptr<RankVo> rankVo;
    int type = -1;
    int meRank = -1;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
