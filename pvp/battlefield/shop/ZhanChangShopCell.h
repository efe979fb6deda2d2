#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticShopPool.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
struct StaticEquipVo;

// One offer of the battlefield coin shop: goods, price, purchases left and the sale mark.
class ZhanChangShopCell : public plat::Component {
public:
    PLAT_COMPONENT(ZhanChangShopCell)

    // Purchases left this refresh, never below 0 (the server may count past the limit).
    static int Remaining(const StaticShopVo& row);
    // The unit price shown: 90 percent, rounded down, while a card is active.
    static int32_t Price(const StaticShopVo& row);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void CreateData(const StaticShopVo* obj);
    void Show();
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UITexture> icon, imgCostIcon;
    plat::Ref<plat::UISprite> equipBg, colorImage;
    plat::Ref<plat::GameObject> heroGroup, groupSale, groupInfo, groupOne;
    std::vector<plat::Ref<plat::GameObject>> xx;
    plat::Ref<plat::UILabel> txtName, txtRare, txtNum, txtNumLimit, txtCost;
    std::vector<plat::Ref<plat::UILabel>> whiteColorLabellst;

    std::optional<StaticShopVo> staticShopVo;
    const StaticEquipVo* staticEquip = nullptr;
    int32_t cost = 0;
    int32_t num = 1;
    plat::Color colorTxtNum, colorTxtCost, colorTxtName;

private:
    void ShowGoods(const StaticShopVo& row);
    std::string iconName_, costIconName_;
    bool remembered_ = false;
};
