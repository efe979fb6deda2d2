/*
 * Runs the dialog for one shop row: its goods, its price, an amount picker for some shops and the
 * purchase. Create stores the row and calls Show, which also runs on each 1052 message so that an
 * open dialog follows the remaining count. Show sets num, cost and cost0; the amount buttons
 * change num and the first price through ShowCost, and BuyOk spends by those same fields. Price
 * rules and balance tests come from ShopItemCell's statics, which keeps the dialog and the cell in
 * agreement.
 */
#include "shop/store/ShopItemInfo.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/ResourceType.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopHooks.h"
#include "shop/store/ShopItemCell.h"
#include "ui/panels/args/ShopItemInfoArgs.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopPacket.h"
#include "shop/store/ShopSpendReport.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

void ShopItemInfo::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnInfo", btnInfo);
    v.Field("txtRare", txtRare);
    v.Field("txtInfo", txtInfo);
    v.Field("txtName", txtName);
    v.Field("itemBg", itemBg);
    v.Field("icon", icon);
    v.Field("btnBuy", btnBuy);
    v.Field("imgCostIcon", imgCostIcon);
    v.Field("txtPrice", txtPrice);
    v.Field("imgCostIcon0", imgCostIcon0);
    v.Field("txtPrice0", txtPrice0);
    v.Field("groupOne", groupOne);
    v.Field("txtBuyTime", txtBuyTime);
    v.Field("heroGroup", heroGroup);
    v.Field("colorImage", colorImage);
    v.Field("colorImageBg", colorImageBg);
    v.Field("xx", xx);
    v.Field("groupSale", groupSale);
    v.Field("groupNum", groupNum);
    v.Field("txtNum", txtNum);
    v.Field("btnMinus", btnMinus);
    v.Field("btnAdd", btnAdd);
    v.Field("btnMax", btnMax);
    v.Field("btnMin", btnMin);
}

void ShopItemInfo::Start() {
    for (const auto& b : {btnBuy, btnInfo, btnMinus, btnAdd, btnMax, btnMin})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &ShopItemInfo::BtnClick);
    // Show reads the bought count from ShopDataVo, so the message must be unpacked there before
    // this listener runs.
    listeners_.Add(ShopDataVo::kPd, RefCallback(this, &ShopItemInfo::Show));
}

void ShopItemInfo::OnDestroyed() {
    // The callback points at this dialog, so it is removed before the base class finishes the
    // teardown.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ShopItemInfo::OnRecord(const ShopItemInfoArgs& record) {
    if (record.row) Create(*record.row);
}

void ShopItemInfo::Create(const StaticShopVo& row) {
    shopVo = row;
    Show(EventParam());
}

// Draws the goods and returns their grade, which Show uses for the name colour and the grade
// background. It turns widgets on but does not hide those of an earlier row, so Show must reset
// them first.
int ShopItemInfo::ShowGoods(const StaticShopVo& row) {
    // The grade that remains when a common item, hero or piece of equipment is missing from its
    // table.
    int color = 1;
    plat::UISprite* frame = itemBg.Get();
    if (frame) frame->SetEnabled(true);
    std::string goodsIcon, goodsName;
    if (row.itemType == ResourceType::DROP_COMMONITEM) {
        if (const StaticItemVo* item = ShopUi::Item(row.itemId)) {
            ShopUi::SetPublicIcon(icon, iconName, item->icon);
            ScreenKit::Text(txtName, item->name);
            if (frame) frame->SetSpriteName(AITool::GetColorBg(item->color));
            color = item->color;
        } else {
            ShopUi::SetPublicIcon(icon, iconName, "kong");
        }
    } else if (ShopUi::CurrencyGoods(row.itemType, goodsIcon, goodsName)) {
        ShopUi::SetPublicIcon(icon, iconName, goodsIcon);
        ScreenKit::Text(txtName, goodsName);
    }
    // Goods other than common items, equipment and heroes have no table row with a grade, so it
    // comes from the resource type.
    if (row.itemType != ResourceType::DROP_COMMONITEM && row.itemType != ResourceType::DROP_EQUIP &&
        row.itemType != ResourceType::DROP_HERO) {
        color = ResourceType::GetResourceRare(row.itemType);
        if (frame) frame->SetSpriteName(AITool::GetColorBg(color));
    }
    if (row.itemType == ResourceType::DROP_HERO) {
        ScreenKit::Show(btnInfo, true);
        if (const StaticHeroVo* hero = ShopUi::Hero(row.itemId)) {
            ShopUi::ShowHeroGrade(heroGroup, xx, colorImage, *hero);
            ShopUi::SetHeroIcon(icon, iconName, hero->icon);
            ScreenKit::Text(txtName, hero->heroName);
            if (frame) frame->SetSpriteName(AITool::GetColorBg(hero->color));
            color = hero->color;
        } else {
            ShopUi::SetPublicIcon(icon, iconName, "kong");
        }
    }
    if (row.itemType == ResourceType::DROP_EQUIP) {
        ScreenKit::Show(btnInfo, true);
        if (const StaticEquipVo* equip = ShopUi::Equip(row.itemId)) {
            staticEquip = equip;
            ShopUi::SetEquipIcon(icon, iconName, equip->icon);
            ScreenKit::Text(txtName, equip->name);
            if (plat::UILabel* r = txtRare.Get()) {
                r->gameObject()->SetActive(true);
                r->SetText("R." + std::to_string(equip->zhuangdeng));
            }
            color = equip->color;
            // Same split at grade 8 as in the shop cell, but the plain frame is chosen from the
            // whole equipment record, not from its grade alone.
            if (equip->color < 8) {
                if (frame) frame->SetSpriteName(AITool::GetEquipColorBg(*equip));
            } else if (frame) {
                ShopUi::EffectFrame(frame, equip->color, frame->pivot() == plat::Pivot::Center);
            }
        } else {
            ShopUi::SetPublicIcon(icon, iconName, "kong");
        }
    }
    return color;
}

// Serves as message callback and as direct redraw, so the event is ignored. A message that arrives
// before a row is set does nothing.
void ShopItemInfo::Show(const EventParam&) {
    if (!shopVo) return;
    const StaticShopVo& row = *shopVo;
    const int remaining = ShopItemCell::Remaining(row);
    // Never ask for more than is left, nor for none while some remain.
    num = std::min(num, std::max(0, remaining));
    // With 3 left, a num of 5 drops to 3; sold out, it drops to 0; and with 4 left, a num of 0
    // rises to 1.
    if (num < 1 && remaining >= 1) num = 1;

    ScreenKit::Show(groupSale, ShopItemCell::Discount() < 1.0f);
    ScreenKit::Text(txtInfo, row.desc);
    ScreenKit::Text(txtBuyTime, std::to_string(remaining) + "/" + std::to_string(row.maxNum));
    ScreenKit::Show(heroGroup, false);
    ShopUi::SetPublicIcon(imgCostIcon, costIconName, ShopUi::DialogCostIcon(row.costType));
    ShopUi::SetPublicIcon(imgCostIcon0, cost0IconName, ShopUi::DialogCost0Icon(row.costType2));
    ScreenKit::Show(txtRare, false);
    ScreenKit::Show(btnInfo, false);
    if (plat::UISprite* bg = itemBg.Get()) ShopUi::DestroyChildren(bg->gameObject());
    // ShowGoods sets this just for equipment it finds, so without the reset it would still point
    // at an earlier row's piece.
    staticEquip = nullptr;

    const int color = ShowGoods(row);
    // The label has no gradient: its colour carries the grade.
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(color));
    if (plat::UISprite* bg = colorImageBg.Get()) bg->SetSpriteName("wupin_" + std::to_string(color));

    const ShopPrice price = ShopItemCell::StandardPrice(row);
    // The layout also counts a row without a second currency as single, as the cell does.
    const bool single = price.single || row.costType2 == 0;
    ScreenKit::Show(txtPrice0, !single);
    ScreenKit::Show(imgCostIcon0, !single);
    if (plat::GameObject* g = groupOne.Get()) g->SetLocalPosition({0, single ? -90.0f : -74.0f, 0});
    // Must come before ShowCost below, which overwrites the first price for the shops with an
    // amount picker.
    cost = price.cost;
    cost0 = price.cost0;
    ScreenKit::Text(txtPrice, std::to_string(cost));
    ScreenKit::Text(txtPrice0, std::to_string(cost0));
    // Only rows sold per unit let the player choose an amount.
    ScreenKit::Show(groupNum, row.shopId == 7 || row.shopId == 10);
    if (row.shopId == 10) ShowCost(1);
    else if (row.shopId == 7) ShowCost(num);
}

// Changes the first price and the amount label; cost0 stays as StandardPrice gave it. It does not
// touch num.
void ShopItemInfo::ShowCost(int num1) {
    if (!shopVo) return;
    cost = ShopItemCell::AmountPrice(*shopVo, num1);
    ScreenKit::Text(txtPrice, std::to_string(cost));
    ScreenKit::Text(txtNum, std::to_string(num1));
}

void ShopItemInfo::BtnClick(plat::GameObject* obj) {
    if (!obj || !shopVo) return;
    const StaticShopVo& row = *shopVo;
    const int remaining = ShopItemCell::Remaining(row);
    const std::string& n = obj->name();
    UIManager* ui = UIManager::instance;
    if (n == "btnBuy") {
        // Tested for the buy button alone, so the info button still works on a sold-out row.
        if (remaining < 1) {
            ScreenKit::Tip("购买次数不足");
            return;
        }
        const ShopPrice price{cost, cost0, ShopItemCell::SingleCurrency(row)};
        // Tests the price on screen, which for a picked amount is the one ShowCost last stored.
        const std::string refusal = ShopItemCell::Refusal(row, price);
        if (!refusal.empty()) ScreenKit::Tip(refusal);
        else if (ui) ui->CreateConfirmPanel(ShopItemCell::ConfirmText(row, price), RefCallback(this, &ShopItemInfo::BuyOk));
        return;
    }
    if (n == "btnInfo") {
        // The detail panels belong to the equipment and hero screens: opened by id and filled
        // with the piece as any reward icon would.
        const bool equip = row.itemType == ResourceType::DROP_EQUIP;
        if (!ui || (!equip && row.itemType != ResourceType::DROP_HERO)) return;
        // Equipment missing from its table has nothing to show, so no panel is opened for it.
        if (equip && !ShopUi::Equip(row.itemId)) return;
        const PANEL_ID id = equip ? PANEL_ID::EquipInfoPanel : PANEL_ID::HeroInfoPanel;
        plat::GameObject* panel = ScreenKit::Open(id);
        // The piece is passed as text in the form type|id|count, with a count of 1. Without the
        // hook the panel opens but is not filled from here.
        if (panel && RewardHooks::hooks.fillDetail)
            RewardHooks::hooks.fillDetail(panel, ToInt(id), std::to_string(row.itemType) + "|" + std::to_string(row.itemId) + "|1");
        return;
    }
    if (n == "btnAdd") {
        // Stops at the remaining count, as the minus button stops at 1.
        if (num < remaining) ++num;
    } else if (n == "btnMinus") {
        if (num >= 2) --num;
    } else if (n == "btnMax") {
        // Moves ten at a time and ends at the remaining count: with 25 left, num goes 1, 11, 21,
        // 25.
        num = remaining - num > 9 ? num + 10 : remaining;
    } else if (n == "btnMin") {
        // Moves back ten at a time and ends at 1: from 21 to 11 to 1, and from 10 straight to 1.
        num = num - 10 > 0 ? num - 10 : 1;
    } else {
        return;
    }
    // Reached by the four amount buttons; the other paths have returned by now.
    ShowCost(num);
}

void ShopItemInfo::BuyOk(const EventParam&) {
    if (!shopVo) return;
    const StaticShopVo& row = *shopVo;
    // A 1052 message can sell the row out while the question is open; Show then sets num to 0 and
    // there is nothing to ask for.
    if (row.shopId == 7 && num == 0) return;
    // Shop 10 buys through the battlefield's hook, and no spend report is sent from here.
    if (row.shopId == 10) {
        ShopHooks::BuyZhanChang(row.recordId, num);
    } else {
        // Shop 7 sends the picked amount; other rows go as a fixed lot of maxNum, which is what
        // StandardPrice charged for.
        ShopPacket pkt(ShopPacket::BUY, row.recordId, row.shopId == 7 ? num : row.maxNum);
        ShopSpendReport::Send(pkt, "商店购买", ShopItemCell::Charged(row, {cost, cost0, ShopItemCell::SingleCurrency(row)}));
    }
    // Plays after either route as soon as the call returns, without waiting for a reply.
    if (row.itemType == ResourceType::DROP_EQUIP && AudioManager::instance)
        AudioManager::instance->PlayYinXiao("42_BuyEquipment", nullptr, true);
}
