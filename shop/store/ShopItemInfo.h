#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "startup/config/StaticShopPool.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/ShopItemInfoArgs.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
struct StaticEquipVo;

// The purchase dialog of one shop row (panel 1138): description, remaining purchases, prices,
// and for rows sold per unit (shops 7 and 10) the amount to buy. It stays open after a purchase
// and redraws on the next shop state.
class ShopItemInfo : public BasePanel {
public:
    PLAT_COMPONENT(ShopItemInfo)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticShopVo& shopVo);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const ShopItemInfoArgs& record);
    using BasePanel::Show;
    void Show(const EventParam&);
    void ShowCost(int num1);
    void BtnClick(plat::GameObject* obj);
    void BuyOk(const EventParam& = {});

    plat::Ref<plat::GameObject> btnInfo;
    plat::Ref<plat::UILabel> txtRare, txtInfo, txtName;
    plat::Ref<plat::UISprite> itemBg;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> btnBuy;
    plat::Ref<plat::UITexture> imgCostIcon;
    plat::Ref<plat::UILabel> txtPrice;
    plat::Ref<plat::UITexture> imgCostIcon0;
    plat::Ref<plat::UILabel> txtPrice0;
    plat::Ref<plat::GameObject> groupOne;
    plat::Ref<plat::UILabel> txtBuyTime;
    plat::Ref<plat::GameObject> heroGroup;
    plat::Ref<plat::UISprite> colorImage, colorImageBg;
    std::vector<plat::Ref<plat::GameObject>> xx;
    plat::Ref<plat::GameObject> groupSale, groupNum;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::GameObject> btnMinus, btnAdd, btnMax, btnMin;

    int32_t cost = 0, cost0 = 0;
    std::optional<StaticShopVo> shopVo;
    const StaticEquipVo* staticEquip = nullptr;
    int num = 1;
    // The public icons last asked for.
    std::string iconName, costIconName, cost0IconName;

protected:
    void OnDestroyed() override;

private:
    // The goods' icon, name, frame and grade; returns the colour grade.
    int ShowGoods(const StaticShopVo& row);
    BusListeners listeners_;
};
