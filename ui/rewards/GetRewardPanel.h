#pragma once
#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"
#include "ui/rewards/BattleFourResultBar.h"

#include <deque>
#include <string>
#include <vector>

// The full reward panel: a victory banner over rows of four icons; closing it flies every icon
// to the main screen.
class GetRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(GetRewardPanel)

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void ClosePanel() override;
    void Remove() override;

    // Opens the panel on a reward list; while one is open the list waits and opens next.
    // Opened by its id alone, the panel shows the last result's rewards.
    static void Open(const std::string& rewards);
    static size_t QueuedCount() { return queue_.size(); }
    static void ClearQueue() { queue_.clear(); }

    void Draw(const std::string& rewards);
    void ShowLaXiangNum();
    void SuccessTip(const EventParam& obj);

    plat::Ref<plat::UILabel> txtJiaYuanJingYan;
    plat::Ref<plat::Widget> rewardGroup;
    plat::Ref<plat::UILabel> txtLaXiangNum;
    plat::Ref<plat::UILabel> txtItemNum;
    plat::Ref<plat::Widget> bg;
    plat::Ref<plat::GameObject> groupBtm;
    plat::Ref<plat::UITexture> imgZhanDouShengLi;
    plat::Ref<plat::GameObject> scroller;

    std::string dropReward;
    int32_t rewardNum = 0;
    bool laxiangBl = false;
    std::vector<plat::Ref<BattleFourResultBar>> bars;

private:
    static void OpenNext(const EventParam&);
    static void CreateOn(const std::string& rewards);
    static std::deque<std::string> queue_;
    // The list handed to the panel being created, which it draws in place of the last result's.
    static const std::string* opening_;
};
