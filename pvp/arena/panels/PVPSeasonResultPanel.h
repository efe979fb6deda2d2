#pragma once
#include <string>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
class Widget;
} // namespace plat

// The season result (panel 360): last season's tier and points beside today's, and the season
// reward to claim.
class PVPSeasonResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(PVPSeasonResultPanel)

    static constexpr const char* kDropItem = "UI/PublicPanel/DropItem";
    static constexpr int kIconStep = 110;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* obj);
    // The back key claims, as the claim button does: the reward is the player's either way,
    // and the screen would only come back with the next arena message.
    void ClickCloseBg(plat::GameObject* goObj) override;

    std::string dropReward;
    plat::Ref<plat::UILabel> txtJiFen0, imgRankName0, txtJiFen1, imgRankName1;
    plat::Ref<plat::UITexture> imgRank0, imgRank1;
    plat::Ref<plat::GameObject> btnGet;
    plat::Ref<plat::Widget> rewardGroup;

private:
    void Draw();
};
