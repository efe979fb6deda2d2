#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class BossRankingBar;
class EndlessScrollView;

// The two-faced boss event's rankings (panel 350): one per phase (rank id 11 magic-immune days,
// 10 physical-immune days), opened on the current phase's.
class ShuangMianBossRankingPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShuangMianBossRankingPanel)

    static constexpr const char* kBarPath = "UI/BossBattle/BossRankingBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangeRank(int rank);
    void BtnClick(plat::GameObject* obj);
    void ShowView(const EventParam& obj = {});

    plat::Ref<EndlessScrollView> barScroller;
    plat::Ref<BossRankingBar> rankingMe;
    plat::Ref<plat::GameObject> btnWuLi, btnFaShu;
    int nowType = 10;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
