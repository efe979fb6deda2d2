#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class BossRankingBar;
class EndlessScrollView;

// The boss event's damage ranking (panel 312): all players or the player's level band; the
// choice is kept across restarts under "worldRank7".
class BossRankingPanel : public BasePanel {
public:
    PLAT_COMPONENT(BossRankingPanel)

    static constexpr const char* kBarPath = "UI/BossBattle/BossRankingBar";
    static constexpr const char* kWorldKey = "worldRank7";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangeRank(int rank);
    void BtnClick(plat::GameObject* obj);
    void ShowView(const EventParam& obj = {});
    // The first level of a role level's band of ten (1 for levels below 10).
    static int BandStart(int roleLevel);

    plat::Ref<EndlessScrollView> barScroller;
    plat::Ref<BossRankingBar> rankingMe;
    plat::Ref<plat::GameObject> btnWorldOn, btnWorldOff;
    plat::Ref<plat::UILabel> txtLevel0, txtLevel1;
    int worldRank = 2;
    int nowType = 6;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
