#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "pvp/campwar/battleday/ZhenYingZhanReplayChain.h"
#include "pvp/finals/BoutPolls.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The finals board (panel 1131): one evening's bouts with both camps' names and finals
// scores. While it is open it asks for each started bout's result until the winner is in,
// and it plays a decided bout's best-of-three replay.
class ZhenYingZhanJueZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanJueZhanPanel)
    static constexpr const char* kBarPath = "UI/ZhenYingZhanPanel/ZhenYingZhanJueZhanPanel/ZhenYingZhanJueZhanBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The ranks of an evening tab, (highest, lowest); an empty range for another tab.
    static std::pair<int32_t, int32_t> RangeOf(int tab);
    // The tab a war day opens on: 1 up to day 6, 2 on day 7, 3 from day 8 on.
    static int TabOfDay(int32_t day);

    void ShowBiWu(const EventParam& = {});
    void ShowEmail(const EventParam& = {});
    void ShowBattle(const EventParam& = {});
    void AddBattlePlayIndex(const EventParam& closed);
    void OnChangeDay(int index);
    void BtnClick(plat::GameObject* btn);

    int nowIndex = 1;
    bool ifScroll = false;
    BoutPolls biwuVos;
    ZhenYingZhanReplayChain chain;

    plat::Ref<plat::GameObject> btnLog, yazhuPoint;
    plat::Ref<plat::UILabel> txtZhenYing1, txtZhenYing2, txtShiLi1, txtShiLi2, txtJiFen1, txtJiFen2;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> scrollView;

protected:
    void OnDestroyed() override;

private:
    void ShowCamps();
    BusListeners listeners_;
};
