/*
 * Shows one shop offer and opens the buy dialog for it. CreateData stores a copy of the row and
 * calls Show, which paints limit, price and sale mark and leaves icon, name and frame to
 * ShowGoods. Cells are refilled with other offers, so each pass must undo what the previous goods
 * or the sold-out grey left behind. Purchase counts and the discount come from shared models and
 * are read again on each draw; the tap itself buys nothing.
 */
#include "pvp/battlefield/shop/ZhanChangShopCell.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/ResourceType.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/panels/args/ShopItemInfoArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/payment/PayModel.h"
#include "shop/store/ShopDataVo.h"
#include "ui/panels/args/ShopItemInfoArgs.h"
#include "shop/store/ShopUi.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/text/AITool.h"


namespace {
bool Shop9Zhe() {
    const PayModel* pay = DataPool::instance ? DataPool::instance->payModel.get() : nullptr;
    return pay && pay->Shop9Zhe();
}
const plat::Color kGrey(0.49f, 0.49f, 0.49f, 1);
} // namespace

// With maxNum 5 and 7 bought the difference is -2, which becomes 0. Without shop data nothing
// counts as bought, so the full limit is returned.
int ZhanChangShopCell::Remaining(const StaticShopVo& row) {
    const ShopDataVo* shop = DataPool::instance ? DataPool::instance->shopDataVo.get() : nullptr;
    return std::max(0, row.maxNum - (shop ? shop->HadBuyNum(row.recordId) : 0));
}

int32_t ZhanChangShopCell::Price(const StaticShopVo& row) {
    // The cast drops the fraction: a costValue of 25 gives 22 with the discount and 25 without.
    return Shop9Zhe() ? int32_t(float(row.costValue) * 0.9f) : row.costValue;
}

void ZhanChangShopCell::Fields(plat::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("equipBg", equipBg);
    v.Field("colorImage", colorImage);
    v.Field("heroGroup", heroGroup);
    v.Field("xx", xx);
    v.Field("txtName", txtName);
    v.Field("txtRare", txtRare);
    v.Field("txtNum", txtNum);
    v.Field("txtNumLimit", txtNumLimit);
    v.Field("txtCost", txtCost);
    v.Field("imgCostIcon", imgCostIcon);
    v.Field("groupSale", groupSale);
    v.Field("groupInfo", groupInfo);
    v.Field("groupOne", groupOne);
    v.Field("whiteColorLabellst", whiteColorLabellst);
}

void ZhanChangShopCell::Start() {
    // CreateData can run this method early, so it may run more than once. The flag keeps a later
    // run from storing the sold-out grey as the template's colour.
    if (!remembered_) {
        // Un-greying gives the labels back the colours the template gave them.
        if (txtNumLimit) colorTxtNum = txtNumLimit->color();
        if (txtCost) colorTxtCost = txtCost->color();
        if (txtName) colorTxtName = txtName->color();
        remembered_ = true;
    }
    if (!groupInfo) return;
    BindTap(this, groupInfo.Get(), "BtnClick", &ZhanChangShopCell::BtnClick);
}

// A null offer clears the stored one, after which Show and BtnClick do nothing; hiding the cell is
// left to the caller.
void ZhanChangShopCell::CreateData(const StaticShopVo* obj) {
    if (!obj) {
        staticShopVo.reset();
        return;
    }
    // The template colours must be saved before Show paints over them for the first time.
    if (!remembered_) Start();
    staticShopVo = *obj;
    Show();
}

void ZhanChangShopCell::Show() {
    if (!staticShopVo) return;
    const StaticShopVo& row = *staticShopVo;
    ScreenKit::Show(groupSale, Shop9Zhe());
    // The rarity label and hero group start hidden because ShowGoods turns them on only for
    // equipment and heroes.
    ScreenKit::Show(txtRare, false);
    ScreenKit::Text(txtNum, std::to_string(num));
    ScreenKit::Show(heroGroup, false);

    const int left = Remaining(row);
    ScreenKit::Text(txtNumLimit, std::to_string(left));
    const bool grey = left == 0;
    AITool::SetImgGrey(gameObject(), grey);
    for (const auto& l : whiteColorLabellst)
        if (plat::UILabel* label = l.Get()) label->SetColor(grey ? kGrey : plat::Color(1, 1, 1, 1));
    if (txtNumLimit) txtNumLimit->SetColor(grey ? kGrey : colorTxtNum);
    if (txtCost) txtCost->SetColor(grey ? kGrey : colorTxtCost);

    ShopUi::SetPublicIcon(imgCostIcon, costIconName_, ShopUi::CellCostIcon(row.costType));
    ShowGoods(row);
    // Must follow ShowGoods, which gives hero and equipment names their rarity colour: grey
    // overrides that when sold out. Other goods get the template colour back, or a cell that last
    // showed a hero would keep the hero's colour.
    if (txtName && grey) txtName->SetColor(kGrey);
    else if (txtName && row.itemType != ResourceType::DROP_HERO && row.itemType != ResourceType::DROP_EQUIP)
        txtName->SetColor(colorTxtName);
    cost = Price(row);
    ScreenKit::Text(txtCost, std::to_string(cost));
}

void ZhanChangShopCell::ShowGoods(const StaticShopVo& row) {
    // Reset first so that a cell refilled with other goods does not keep the previous equipment.
    staticEquip = nullptr;
    plat::UILabel* name = txtName.Get();
    plat::UISprite* frame = equipBg.Get();
    if (row.itemType == ResourceType::DROP_HERO) {
        if (const StaticHeroVo* hero = ShopUi::Hero(row.itemId)) {
            ShopUi::ShowHeroGrade(heroGroup, xx, colorImage, *hero);
            if (frame) frame->SetSpriteName(AITool::GetColorBg(hero->color));
            ShopUi::SetHeroIcon(icon, iconName_, hero->icon);
            ScreenKit::Text(txtName, hero->heroName);
            if (name) name->SetColor(AITool::GetRareColor(hero->color));
        }
    } else if (row.itemType == ResourceType::DROP_EQUIP) {
        if (const StaticEquipVo* equip = ShopUi::Equip(row.itemId)) {
            staticEquip = equip;
            ScreenKit::Text(txtName, equip->name);
            if (name) name->SetColor(AITool::GetRareColor(equip->color));
            ShopUi::SetEquipIcon(icon, iconName_, equip->icon);
            ScreenKit::Show(txtRare, true);
            ScreenKit::Text(txtRare, "R." + std::to_string(equip->zhuangdeng));
            if (frame) frame->SetSpriteName(AITool::GetColorBg(equip->color));
        }
    } else if (row.itemType == ResourceType::DROP_COMMONITEM) {
        if (const StaticItemVo* item = ShopUi::Item(row.itemId)) {
            ShopUi::SetPublicIcon(icon, iconName_, item->icon);
            ScreenKit::Text(txtName, item->name);
            if (frame) frame->SetSpriteName(AITool::GetColorBg(item->color));
        }
    } else {
        // Goods that are neither hero, equipment nor common item are looked up as currency. A type
        // CurrencyGoods does not know gets the icon name "kong", and its name label is not
        // written.
        std::string goodsIcon, goodsName;
        if (ShopUi::CurrencyGoods(row.itemType, goodsIcon, goodsName)) ScreenKit::Text(txtName, goodsName);
        else goodsIcon = "kong";
        ShopUi::SetPublicIcon(icon, iconName_, goodsIcon);
        if (frame) frame->SetSpriteName(AITool::GetColorBg(ResourceType::GetResourceRare(row.itemType)));
    }
}

void ZhanChangShopCell::BtnClick(plat::GameObject* go) {
    if (!go || go->name() != "groupInfo" || !staticShopVo) return;
    // Counted again at the tap, since purchases may have changed the number after the last draw.
    if (Remaining(*staticShopVo) == 0) {
        ScreenKit::Tip("剩余购买次数不足");
        return;
    }
    // The address passed on is that of this cell's own copy, not of the caller's row.
    ScreenKit::Open(ShopItemInfoArgs{&*staticShopVo});
}
