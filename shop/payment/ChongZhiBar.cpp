/*
 * Draws one product from its own copy of the config row and turns a press into a payment. Show can
 * run again from that copy, and each run enables both buttons, which undoes the lock a press sets.
 */
#include "shop/payment/ChongZhiBar.h"

#include "account/sdk/ChongZhiRoute.h"
#include "platform/script/PatchHooks.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void ChongZhiBar::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("price1", price1);
    v.Field("price2", price2);
    v.Field("imgXian", imgXian);
    v.Field("txtPrice", txtPrice);
    v.Field("txtPrice1", txtPrice1);
    v.Field("btnBuy", btnBuy);
    v.Field("btnBuy1", btnBuy1);
}

void ChongZhiBar::Start() {
    for (plat::GameObject* b : {btnBuy.Get(), btnBuy1.Get()}) {
        if (!b) continue;
        BindTap(this, b, "ClickBtn", &ChongZhiBar::ClickBtn);
    }
}

void ChongZhiBar::Create(const StaticChongZhiVo& row) {
    staticShopVo = row;
    created = true;
    Show();
}

void ChongZhiBar::Show() {
    PATCH_HOOK("ChongZhiBar.Show", this);
    const PayModel* m = PayUi::Model();
    const int32_t n = m ? m->HadSamePay(staticShopVo.id) : 0;
    // The count stops at 2, so five purchases still read "2".
    if (n >= 1) ScreenKit::Text(imgXian, n == 1 ? "1" : "2");
    ScreenKit::Show(price1, n < 2);
    ScreenKit::Show(price2, n >= 2);
    const std::string price = "￥" + std::to_string(staticShopVo.rmb);
    ScreenKit::Text(txtPrice, price);
    ScreenKit::Text(txtPrice1, price);
    ScreenKit::Clickable(btnBuy.Get(), true);
    ScreenKit::Clickable(btnBuy1.Get(), true);
}

void ChongZhiBar::ClickBtn(plat::GameObject* button) {
    PATCH_HOOK("ChongZhiBar.ClickBtn", this);
    // Before Create the row holds only defaults, so a press must not pay for it.
    if (!created) return;
    // Only the pressed button locks, and only when Pay returns true; otherwise it stays ready for
    // another try.
    if (ChongZhiRoute::Pay(staticShopVo, staticShopVo.desc)) ScreenKit::Clickable(button, false);
}
