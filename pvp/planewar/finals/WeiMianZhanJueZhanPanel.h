#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "pvp/finals/BoutPolls.h"
#include "pvp/planewar/result/ReplayChain.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;
class WeiMianZhanBiWuVo;

// The finals board (panel 1158): one evening's bouts at a time with their results, countdowns,
// support and replay buttons. This season it polls each started bout until its winner is
// known; last season it rebuilds the bouts from the hall of fame and only replays them.
class WeiMianZhanJueZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanJueZhanPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanJueZhanPanel/WeiMianZhanJueZhanBar";
    // A bar's arguments: the bout number and the this-season flag.
    using BarArgs = std::pair<int32_t, bool>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Called right after opening, before the board starts.
    void Create(bool now);
    // The bouts shown on an evening tab, highest first; none for another tab.
    static std::pair<int32_t, int32_t> RangeOf(int tab);
    // The evening tab of a day of the month: 21..25 give 2..6, any other day 1.
    static int TabOfDay(int32_t day);

    void ShowNow(const EventParam& = {});
    void ShowLog(const EventParam& = {});
    void ShowBiWu();
    void ShowEmail(const EventParam& = {});
    void OnChangeDay(int index);
    void BtnClick(plat::GameObject* btn);
    void ShowBattle(const EventParam& = {});
    void AddBattlePlayIndex(const EventParam& closed);

    bool ifNow = true;
    int nowIndex = 1;
    std::vector<std::shared_ptr<WeiMianZhanBiWuVo>> modelVos;
    BoutPolls biwuVos;
    bool ifScroll = false;
    ReplayChain chain;

    plat::Ref<plat::GameObject> btnLog, yazhuPoint, btnInfo, tabs;
    plat::Ref<plat::UILabel> txtJiFen1, txtJiFen2;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> scrollView;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
