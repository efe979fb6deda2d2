#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "herocraft/talent/TianFuCell.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;

// The main role's talent screen (172): the points held, seven tabs (four base trees, the
// attribute, line-up and ultimate talents), the reset of a tab's group for diamonds and the
// way to the point purchase.
class TianFuPanel : public BasePanel {
public:
    PLAT_COMPONENT(TianFuPanel)

    static constexpr const char* kShuXing = "UI/TianFuPanel/TianFuShuXing";
    static constexpr const char* kBuZhen = "UI/TianFuPanel/TianFuBuZhen";
    static constexpr const char* kJiuJi = "UI/TianFuPanel/JiuJiTianFu";
    static constexpr int kResetCost = 100;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void OnChange(int tab);
    void ShowView(const EventParam& = {});
    void SortPosSelect();
    void BtnClick(plat::GameObject* btn);
    void OnConfirm(int id);
    void OnSelectDisable(int tab);
    void OnClickTianFu(const EventParam&);
    void OnGuideTip(const EventParam&);

    plat::Ref<plat::UILabel> txtPrice;
    plat::Ref<plat::GameObject> btnBuy, btnReset;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::Widget> container;
    plat::Ref<plat::GameObject> groupBattle, groupLiLiang, groupFaShu, groupFuZhu, groupLingZhu;
    std::vector<plat::Ref<TianFuCell>> cells, lingzhuCells;
    plat::Ref<plat::GameObject> guideTip5, guideTip119;
    plat::Ref<plat::GameObject> objShuXing, objBuZhen, objJiuJi;
    int nowType = 1;

protected:
    void OnDestroyed() override;

private:
    plat::GameObject* CreateSubView(const char* path);
    BusListeners listeners_;
};
