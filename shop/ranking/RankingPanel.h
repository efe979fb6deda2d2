#pragma once
#include <string>

#include "core/BusListeners.h"
#include "shop/ranking/RankingRowKind.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/RankingArgs.h"

namespace plat {
class UILabel;
}
class EndlessScrollView;
class RankingBar;
class RankingBossBar;
class RankingXueZhanBar;
class SelectGroup;

// The ranking screen (panel 186): one board at a time behind tabs whose indexes are the rank
// kinds 1 to 5 and 8, the player's own row below the list, and a world or level-band toggle
// whose choice each tab keeps on the device.
class RankingPanel : public BasePanel, public RankingRowKind {
public:
    PLAT_COMPONENT(RankingPanel)

    static constexpr const char* kBarPath = "UI/RankingPanel/RankingBar";
    static constexpr const char* kBossBarPath = "UI/RankingPanel/RankingBossBar";
    static constexpr const char* kXueZhanBarPath = "UI/RankingPanel/RankingXueZhanBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // Switches to the tab `rank` and asks for its board with that tab's own world choice.
    void ChangeRank(int rank);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const RankingArgs& record);
    void radioChangeHandler(int page);
    void BtnClick(plat::GameObject* button);
    void ShowView(const EventParam& obj = {});

    // The stored-choice key of a tab; empty for a tab that always shows the level band.
    static std::string WorldKey(int rank);
    // The first and the last level of a role level's band ("1-10", "20-29", on tab 8 "20-39").
    static std::string Band(int roleLevel, int rank);

    plat::Ref<EndlessScrollView> barScroller;
    plat::Ref<RankingBar> rankingMe;
    plat::Ref<RankingBossBar> rankingBossMe;
    plat::Ref<RankingXueZhanBar> rankingXueZhanMe;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> btnWorldOn, btnWorldOff;
    plat::Ref<plat::UILabel> txtLevel0, txtLevel1;
    int worldRank = 2;
    int nowType = 3;

protected:
    void OnDestroyed() override;

private:
    void HideOwnRows();
    BusListeners listeners_;
    // An opener's ChangeRank before the start-up already asked for the board.
    bool asked_ = false;
};
