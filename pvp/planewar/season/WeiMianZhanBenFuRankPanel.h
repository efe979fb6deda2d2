#pragma once
#include "core/BusListeners.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class WeiMianZhanRankingBar;
struct StaticWeiMianZhanRankRewardVo;

// The plane war's ranking of the player's own server (panel 1182): the last board stored
// first, then the fresh one; the reward table and the reward of the player's own rank.
class WeiMianZhanBenFuRankPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanBenFuRankPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanRankingPanel/WeiMianZhanBenFuRankBar";
    static constexpr int kLastRewardRank = 1001;

    // The reward row of a rank, ranks past the table's last group counting as it.
    static const StaticWeiMianZhanRankRewardVo* RewardOf(int rank);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnRank(const EventParam& msg);
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<EndlessScrollView> barScroller;
    plat::Ref<WeiMianZhanRankingBar> rankingMe;
    plat::Ref<plat::GameObject> btnJiangLi, btnJiangLiSelf;

protected:
    void OnDestroyed() override;

private:
    bool waiting_ = false; // only the answer to this panel's own request is stored
    BusListeners listeners_;
};
