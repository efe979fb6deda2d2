#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "core/MyDictionary.h"
#include "ui/panels/BasePanel.h"

class HeroVo;
class WeiMianZhanBuZhenCellIcon;

// The three plane-war teams: built and signed up, rebuilt by a signed-up player, changed once
// in the finals and reordered afterwards. It closes on the server's next season state.
class WeiMianZhanBuZhenPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanBuZhenPanel)
    static constexpr int kSlots = 6;
    static constexpr int32_t kLastInSelector = 81000043;
    // Modify mode: the player confirmed a rebuild or a change of partners (read by the cells).
    static bool ifModify;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    // 1: finals mode.
    void Create(int value);
    void UpdateBuZhen();
    void ShowView();
    void BaoMing(const EventParam& msg);
    void IconClick(const EventParam& cell);
    void BuZhenShangZhen(const EventParam& hero);
    void BuZhenMove(const EventParam& cell);
    void BtnClick(plat::GameObject* btn);
    void ConfirmBaoMing();

    // Team 1 to 3's slot map of the player data (nullptr for another team or without data).
    static MyDictionary<int, std::shared_ptr<HeroVo>>* Team(int pos);
    // A hero of that template stands in some slot.
    static bool HasTemplate(int32_t templateId);
    static bool HasHero(const HeroVo* hero);

    std::vector<plat::Ref<WeiMianZhanBuZhenCellIcon>> herosFirstLst, herosSecondLst, herosThirdLst;
    plat::Ref<plat::GameObject> redpoint;
    plat::Ref<plat::GameObject> BtnBaoMing, btnChongXinBuZhen, btnTiaoZhengWanBi, btnGengHuanHuoBan;
    plat::Ref<WeiMianZhanBuZhenCellIcon> currentCellIcon;
    bool isEnough = true;
    bool isFinal = false;

private:
    const std::vector<plat::Ref<WeiMianZhanBuZhenCellIcon>>& Cells(int pos) const;
    void RefreshHubDot();
    BusListeners listeners_;
    bool started_ = false;
};
