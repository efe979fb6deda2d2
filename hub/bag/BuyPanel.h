#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hub/bag/PackageVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/BuyArgs.h"

class DropItem;

// The item detail and use dialog: on 2003 for an item (a bag entry, or one made up for an item
// reward), on 2004 for any other reward string. Callers other than the bag hide the use controls
// themselves after Create.
class BuyPanel : public BasePanel {
public:
    PLAT_COMPONENT(BuyPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::shared_ptr<PackageVo>& entry);
    // The 2004 form: a reward string "type|id|amount".
    void Create(const std::string& itemStr);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const BuyArgs& record);
    void ShowView();
    void BtnClick(plat::GameObject* evt);
    // Hides the use button and the stepper (for callers that only show the item).
    void HideUse();

    plat::Ref<plat::UISprite> imgColor;
    plat::Ref<plat::UILabel> txtName, txtDesc;
    plat::Ref<DropItem> icon;
    plat::Ref<plat::UILabel> txtNum, txtUseNum;
    plat::Ref<plat::GameObject> numGroup;
    plat::Ref<plat::GameObject> btnMax, btnMin, btnSmall, btnBig;
    plat::Ref<plat::GameObject> btnLianZhi;
    plat::Ref<plat::GameObject> btnUse;

    std::shared_ptr<PackageVo> packageVo;
    int32_t nowNum = 1;
    int32_t maxNum = 1;
    std::optional<StaticItemVo> staticVo;

    // The quiz box used last and how many; the reward display of request 3 reads and clears them.
    static int32_t datiboxType;
    static int32_t datiboxNum;
    static constexpr int32_t kDaTiBoxGold = 4400001;
    static constexpr int32_t kDaTiBoxSilver = 4400002;
};
