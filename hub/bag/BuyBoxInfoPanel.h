#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/bag/PackageVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/BasePanel.h"

class DropItem;

// The chest detail dialog (2006): the chest and the icons of what it holds, with the amount
// stepper and the use button when `showBtns`.
class BuyBoxInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(BuyBoxInfoPanel)

    // The contents take rows of four, 99 high, under a head of 353.
    static constexpr int kRowHeight = 99;
    static constexpr int kHeadHeight = 353;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::shared_ptr<PackageVo>& entry, bool showBtn);
    void Create(const std::string& itemStr);
    void ShowView();
    void BtnClick(plat::GameObject* evt);

    plat::Ref<plat::UILabel> txtName, txtDesc;
    plat::Ref<DropItem> icon;
    plat::Ref<plat::UILabel> txtNum, txtUseNum;
    plat::Ref<plat::GameObject> numGroup;
    plat::Ref<plat::GameObject> btnMax, btnMin, btnSmall, btnBig;
    plat::Ref<plat::GameObject> btnUse;
    plat::Ref<plat::Widget> widgetIconBg;
    plat::Ref<plat::Widget> widgetBg;
    plat::Ref<plat::GameObject> groupBtn;
    std::vector<plat::Ref<DropItem>> icons;

    std::shared_ptr<PackageVo> packageVo;
    int32_t nowNum = 1;
    int32_t maxNum = 1;
    std::optional<StaticItemVo> staticVo;
    bool showBtns = true;
};
