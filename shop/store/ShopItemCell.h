#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "shop/store/ShopSpendReport.h"
#include "startup/config/StaticShopPool.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
struct StaticEquipVo;

// The prices of one purchase as a screen shows them.
struct ShopPrice {
    int32_t cost = 0;   // first currency
    int32_t cost0 = 0;  // second currency
    bool single = false; // the second price is neither shown nor charged
};

// One row of a currency shop: the goods, the remaining count, one or two prices and a buy
// button. Its statics hold the currency table and the price rules every shop screen uses.
class ShopItemCell : public plat::Component {
public:
    PLAT_COMPONENT(ShopItemCell)

    void Fields(plat::FieldVisitor& v) override;
    void CreateData(const StaticShopVo& obj);
    void Show();
    void ClickBtn(plat::GameObject* obj);
    void BuyOk(const EventParam& = {});

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> groupInfo, btnBuy;
    plat::Ref<plat::UILabel> txtRare, txtNum, txtName, txtCost, txtCost0;
    plat::Ref<plat::UITexture> imgCostIcon, imgCostIcon0;
    plat::Ref<plat::GameObject> groupOne, heroGroup;
    plat::Ref<plat::UISprite> colorImage;
    std::vector<plat::Ref<plat::GameObject>> xx;
    plat::Ref<plat::GameObject> groupSale;
    plat::Ref<plat::UISprite> equipBg;

    std::optional<StaticShopVo> staticShopVo;
    int32_t cost = 0, cost0 = 0;
    const StaticEquipVo* staticEquip = nullptr;
    // The public icons last asked for (an icon is loaded only when it changes).
    std::string iconName, costIconName, cost0IconName;

    // The currency table.
    static int64_t Balance(int type);
    static bool GetResourceEnough(int type, int64_t cost);
    static std::string GetResourceTxt(int type);
    static int GetTianFuCost(int type, int cost);

    // The price rules.
    static float Discount();
    static int Remaining(const StaticShopVo& row);
    // Suit-shop equipment the role's level has reached sells for one currency.
    static bool SingleCurrency(const StaticShopVo& row);
    // The row's price for `maxNum` units; a shop-7 row's first price is its own.
    static ShopPrice StandardPrice(const StaticShopVo& row);
    // The first price of `n` units (rows sold per unit).
    static int32_t AmountPrice(const StaticShopVo& row, int n);
    // The balance test: the failing currency's tip, empty when both pass.
    static std::string Refusal(const StaticShopVo& row, const ShopPrice& price);
    static std::string ConfirmText(const StaticShopVo& row, const ShopPrice& price);
    // What a purchase charges, per currency, for its report.
    static ShopSpendReport::Spends Charged(const StaticShopVo& row, const ShopPrice& price);

protected:
    void Start() override;

private:
    void ShowGoods(const StaticShopVo& row);
};
