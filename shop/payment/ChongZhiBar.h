#pragma once
#include "startup/config/StaticChongZhiPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// One recharge product of the recharge screen: its price and how often it was bought (the
// second price group from the second purchase on); either buy button starts the payment.
class ChongZhiBar : public plat::Component {
public:
    PLAT_COMPONENT(ChongZhiBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticChongZhiVo& row);
    void Show();
    void ClickBtn(plat::GameObject* button);

    StaticChongZhiVo staticShopVo;
    bool created = false;
    plat::Ref<plat::GameObject> price1, price2, btnBuy, btnBuy1;
    plat::Ref<plat::UILabel> imgXian, txtPrice, txtPrice1;

protected:
    void Start() override;
};
