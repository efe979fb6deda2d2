#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class EndlessScrollView;
class GuideTipPanel;

// The ranked arena (panel 359): the player's standing, the opponents offered with the countdown
// to their next free refresh, challenges left and bought, today's box and the line-up power.
// Nothing is drawn until the arena state answers the request sent on opening.
class PVPPanel : public BasePanel {
public:
    PLAT_COMPONENT(PVPPanel)

    static constexpr const char* kBarPath = "UI/PVPPanel/PVPChallengeBar";
    static constexpr int64_t kFreeRefreshMs = 300000;
    static constexpr int kRefreshPrice = 50;
    static constexpr int kBuyPrice = 10;
    static constexpr int kMaxBuy = 5;

    // The player's points when the last challenge was sent (the result screen reads them).
    static int lastJiFen;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void UpdateTime(const EventParam& = {});
    void ShowZhanLi(const EventParam& = {});
    void ClickItem(const EventParam& value);
    void ClosePVPResultPanel(const EventParam& = {});
    void BtnClick(plat::GameObject* obj);
    void BuyConfirm(int count);
    void SendDailyReward(const EventParam& = {});
    void ForceFlash(const EventParam& = {});

    // The line-up power of the arena line-up (line-up system 7).
    static int64_t GetZhanLi();
    // The streak bonus of a winning streak.
    int LianShengJiangLi(int linkWinTime) const;

    plat::Ref<plat::GameObject> btnShop, btnBuZhen, btnDuanWei, btnBox, btnFlesh, groupAdd, btnRank;
    plat::Ref<plat::UILabel> txtJiFen, txtZhanLi, txtLianShengJiangLi, txtLianSheng, txtBattleNum, txtTime, txtFleshTime,
        txtWin, txtFail, txtRankName, txtChallengeTime;
    plat::Ref<plat::GameObject> imgBox, eftTrans;
    plat::Ref<plat::UITexture> imgRank;
    plat::Ref<GuideTipPanel> guideTip29, guideTip129;
    plat::Ref<EndlessScrollView> myScroller;

    std::vector<int> lianShengArray;
    int64_t shuaxinTime = 0;
    bool shuaxin = false;
    bool ifShowTime = false;
    std::string txtRankNameLast;

protected:
    void OnDestroyed() override;

private:
    void ShowBox();
    void OpenBox();
    BusListeners listeners_;
    // The refresh time a free refresh was asked for: an answer that brings the same time back
    // asks no more.
    int64_t askedFlashTime_ = INT64_MIN;
};
