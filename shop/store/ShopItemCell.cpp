/*
 * Draws one shop row and runs its purchase. CreateData stores the row and Show fills the widgets,
 * with ShowGoods choosing the icon, name and frame by goods type. Show also keeps the displayed
 * prices in cost and cost0, which ClickBtn checks against the balance and BuyOk reports after the
 * player confirms. A cell can be refilled with another row, so Show resets what an earlier row may
 * have turned on before drawing the new one.
 */
#include "shop/store/ShopItemCell.h"

#include "core/BusListeners.h"
#include "core/AudioManager.h"
#include "core/ResourceType.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/store/ShopUi.h"
#include "shop/store/ShopPacket.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "shop/store/ShopItemInfo.h"

void ShopItemCell::Fields(plat::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("groupInfo", groupInfo);
    v.Field("btnBuy", btnBuy);
    v.Field("txtRare", txtRare);
    v.Field("txtNum", txtNum);
    v.Field("txtName", txtName);
    v.Field("txtCost", txtCost);
    v.Field("txtCost0", txtCost0);
    v.Field("imgCostIcon", imgCostIcon);
    v.Field("imgCostIcon0", imgCostIcon0);
    v.Field("groupOne", groupOne);
    v.Field("heroGroup", heroGroup);
    v.Field("colorImage", colorImage);
    v.Field("xx", xx);
    v.Field("groupSale", groupSale);
    v.Field("equipBg", equipBg);
}

void ShopItemCell::Start() {
    // Both buttons share one handler, which tells them apart by object name.
    for (const auto& b : {groupInfo, btnBuy})
        if (plat::GameObject* go = b.Get())
            BindTap(this, go, "ClickBtn", &ShopItemCell::ClickBtn);
}

// Keeps its own copy of the row, so the caller's list may change or go away afterwards.
void ShopItemCell::CreateData(const StaticShopVo& obj) {
    staticShopVo = obj;
    Show();
}

void ShopItemCell::Show() {
    if (!staticShopVo) return;
    const StaticShopVo& row = *staticShopVo;
    ScreenKit::Show(groupSale, Discount() < 1.0f);
    // Both labels start hidden; the equipment case of ShowGoods turns them on again.
    ScreenKit::Show(txtName, false);
    ScreenKit::Show(txtRare, false);
    const int remaining = Remaining(row);
    if (plat::UILabel* l = txtNum.Get()) l->SetText(std::to_string(remaining));
    AITool::SetImgGrey(gameObject(), remaining == 0);
    ScreenKit::Show(heroGroup, false);
    ShopUi::SetPublicIcon(imgCostIcon, costIconName, ShopUi::CellCostIcon(row.costType));
    ShopUi::SetPublicIcon(imgCostIcon0, cost0IconName, ShopUi::CellCost0Icon(row.costType2));
    // Removes what an earlier row left under the frame. This must precede ShowGoods, or anything
    // that places there would be destroyed too.
    if (plat::UISprite* bg = equipBg.Get()) ShopUi::DestroyChildren(bg->gameObject());
    ShowGoods(row);

    const ShopPrice price = StandardPrice(row);
    // A row without a second currency is laid out like a single-price one. This affects the layout
    // alone; price.single itself stays as the price rules set it.
    const bool single = price.single || row.costType2 == 0;
    ScreenKit::Show(txtCost0, !single);
    ScreenKit::Show(imgCostIcon0, !single);
    if (plat::GameObject* g = groupOne.Get()) g->SetLocalPosition({0, single ? -90.0f : -74.0f, 0});
    // Kept for ClickBtn and BuyOk, so the balance test, the question and the report use the
    // numbers on screen.
    cost = price.cost;
    cost0 = price.cost0;
    if (plat::UILabel* l = txtCost.Get()) l->SetText(std::to_string(cost));
    if (plat::UILabel* l = txtCost0.Get()) l->SetText(std::to_string(cost0));
}

// Cases that find their goods return early. Breaking out of the switch means a hero, piece of
// equipment or common item is missing from its table, which ends in the log line and the "kong"
// icon.
void ShopItemCell::ShowGoods(const StaticShopVo& row) {
    // Cleared for each row, so it is non-null just while the cell shows equipment found in the
    // table.
    staticEquip = nullptr;
    plat::UILabel* name = txtName.Get();
    plat::UISprite* frame = equipBg.Get();
    if (frame) frame->SetEnabled(true);
    switch (row.itemType) {
    case ResourceType::DROP_HERO:
        if (const StaticHeroVo* hero = ShopUi::Hero(row.itemId)) {
            ShopUi::ShowHeroGrade(heroGroup, xx, colorImage, *hero);
            if (frame) frame->SetSpriteName(AITool::GetColorBg(hero->color));
            ShopUi::SetHeroIcon(icon, iconName, hero->icon);
            if (name) {
                name->SetText(hero->heroName);
                name->SetColor(AITool::GetRareColor(hero->color));
            }
            return;
        }
        break;
    case ResourceType::DROP_EQUIP:
        if (const StaticEquipVo* equip = ShopUi::Equip(row.itemId)) {
            staticEquip = equip;
            if (name) {
                name->gameObject()->SetActive(true);
                name->SetText(equip->name);
                name->SetColor(AITool::GetRareColor(equip->color));
            }
            ShopUi::SetEquipIcon(icon, iconName, equip->icon);
            if (plat::UILabel* r = txtRare.Get()) {
                r->gameObject()->SetActive(true);
                r->SetText("R." + std::to_string(equip->zhuangdeng));
            }
            // Grades below 8 have a plain frame sprite: 7 takes GetColorBg, while 8 and above go
            // through EffectFrame.
            if (equip->color < 8) {
                if (frame) frame->SetSpriteName(AITool::GetColorBg(equip->color));
            } else {
                ShopUi::EffectFrame(frame, equip->color, true);
            }
            return;
        }
        break;
    default: {
        if (name) name->SetColor(plat::Color(1, 1, 1, 1));
        std::string goodsIcon, goodsName;
        // Currencies are tried first, then common items by id; a type that is neither gets the
        // "kong" icon without a log entry.
        if (ShopUi::CurrencyGoods(row.itemType, goodsIcon, goodsName)) {
            ShopUi::SetPublicIcon(icon, iconName, goodsIcon);
            if (name) name->SetText(goodsName);
        } else if (row.itemType == ResourceType::DROP_COMMONITEM) {
            if (const StaticItemVo* item = ShopUi::Item(row.itemId)) {
                ShopUi::SetPublicIcon(icon, iconName, item->icon);
                if (name) name->SetText(item->name);
                if (frame) frame->SetSpriteName(AITool::GetColorBg(item->color));
                return;
            }
        } else {
            ShopUi::SetPublicIcon(icon, iconName, "kong");
        }
        if (row.itemType != ResourceType::DROP_COMMONITEM && frame)
            frame->SetSpriteName(AITool::GetColorBg(ResourceType::GetResourceRare(row.itemType)));
        // Currencies and unknown types are finished here. A common item gets this far just when
        // its id was not found, so it goes on to the error below.
        if (row.itemType != ResourceType::DROP_COMMONITEM) return;
        break;
    }
    }
    // The row names goods the tables lack: the prices still show.
    plat::Log::Error("ShopItemCell: row " + std::to_string(row.recordId) + " names goods " + std::to_string(row.itemType) +
                     "|" + std::to_string(row.itemId) + " that no table has");
    ShopUi::SetPublicIcon(icon, iconName, "kong");
}

void ShopItemCell::ClickBtn(plat::GameObject* obj) {
    if (!obj || !staticShopVo) return;
    const StaticShopVo& row = *staticShopVo;
    // Tested before the buttons are told apart, so a sold-out row does not open its info dialog
    // either.
    if (Remaining(row) < 1) {
        ScreenKit::Tip("购买次数不足");
        return;
    }
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // These are the scene objects' names: a renamed button would pass the checks above and then do
    // nothing.
    if (obj->name() == "groupInfo") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShopItemInfo);
        if (ShopItemInfo* info = go ? go->GetComponent<ShopItemInfo>() : nullptr) info->Create(row);
    } else if (obj->name() == "btnBuy") {
        const ShopPrice price{cost, cost0, SingleCurrency(row)};
        const std::string refusal = Refusal(row, price);
        // An unaffordable purchase stops here with the failing currency's tip, before the question
        // is asked.
        if (!refusal.empty()) {
            ScreenKit::Tip(refusal);
            return;
        }
        ui->CreateConfirmPanel(ConfirmText(row, price), RefCallback(this, &ShopItemCell::BuyOk));
    }
}

// Runs once the player confirms. The sound is chosen and played before the request goes out,
// without waiting for a reply.
void ShopItemCell::BuyOk(const EventParam&) {
    if (!staticShopVo) return;
    const StaticShopVo& row = *staticShopVo;
    // Show hides heroGroup before each draw, so an active group means the grade sprite belongs to
    // the current row and not to an earlier hero.
    if (plat::UISprite* c = colorImage.Get(); c && heroGroup.Get() && heroGroup.Get()->activeSelf()) {
        const std::string& grade = c->spriteName();
        if (AudioManager* audio = AudioManager::instance) {
            // The sprite name serves as the grade: "a", "s" and "ss" share one sound, "sss" has
            // its own and other grades are silent.
            if (grade == "a" || grade == "s" || grade == "ss") audio->PlayYinXiao("31_ObtainAorSorSS", nullptr, true);
            else if (grade == "sss") audio->PlayYinXiao("32_ObtainSSS", nullptr, true);
        }
    }
    // The cell has no amount picker, so it asks for row.maxNum units, the count by which
    // StandardPrice multiplies the unit price outside shop 7.
    ShopPacket pkt(ShopPacket::BUY, row.recordId, row.maxNum);
    ShopSpendReport::Send(pkt, "商店购买", Charged(row, {cost, cost0, SingleCurrency(row)}));
}
