/*
 * Shows the two camp stocks as tabs and handles the paid refresh of the regular one. nowType holds
 * the current tab, and ShowView redraws everything from it and the shared shop state, whether
 * called by the opening, a tab change or a server reply. A refresh goes from BtnClick, which
 * checks the tab and the diamonds, through a confirm dialog to ConfirmShuaxin, which sends the
 * packet. Nothing here alters the stock itself; the new goods appear when the reply triggers
 * ShowView.
 */
#include "pvp/campwar/panels/ZhenYingZhanShopPanel.h"

#include <string>

#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/ResourceType.h"
#include "platform/runtime/Log.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UISprite.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopPacket.h"
#include "shop/store/ShopSpendReport.h"
#include "startup/BundleResManager.h"
#include "startup/config/StaticDataPool.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

namespace {

constexpr const char* kTrade = "阵营商店刷新";

// Null until the data pool and its shop state exist, so callers have to check it.
const ShopDataVo* Shop() { return DataPool::instance ? DataPool::instance->shopDataVo.get() : nullptr; }

const StaticShopVo* Row(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticShopVo* row = t && t->staticShopPool ? t->staticShopPool->GetStaticDataVo(id) : nullptr;
    if (!row) plat::Log::Error("ZhenYingZhanShopPanel: no shop row " + std::to_string(id) + " in Config/shop");
    return row;
}

} // namespace

void ZhenYingZhanShopPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("zhedangObj", zhedangObj);
    v.Field("btnShuaXin", btnShuaXin);
    v.Field("txtRmb", txtRmb);
    v.Field("txtNowZhenYing", txtNowZhenYing);
    v.Field("btnYiJian", btnYiJian);
    v.Field("scroller", scroller);
}

void ZhenYingZhanShopPanel::Start() {
    BasePanel::Start();
    for (const auto& b : {btnShuaXin, btnYiJian})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &ZhenYingZhanShopPanel::BtnClick);
    listeners_.Add(ShopDataVo::kPd, RefCallback(this, &ZhenYingZhanShopPanel::ShowView));
    if (SelectGroup* g = selectGroup.Get())
        g->callBack = CallBackFunctionWithInt(this, &ZhenYingZhanShopPanel::radioChangeHandler);
    // ChangeRadio sets ifCreated when a caller has already picked a tab. Only without such a
    // choice does the panel open on the limited stock.
    if (!ifCreated) {
        nowType = P_ZYLimitedRes;
        if (SelectGroup* g = selectGroup.Get()) g->SetIndex(P_ZYLimitedRes);
    }
    // Draws at once from the state already held, without waiting for a server reply.
    ShowView();
}

// Nothing redraws a closing screen.
void ZhenYingZhanShopPanel::DestroyAnimation() {
    listeners_.RemoveAll();
    BasePanel::DestroyAnimation();
}

void ZhenYingZhanShopPanel::OnDestroyed() {
    // Repeated here for a panel that is destroyed without DestroyAnimation having run.
    listeners_.RemoveAll();
    if (EventCenter* bus = EventCenter::instance)
        bus->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void ZhenYingZhanShopPanel::ChangeRadio(int type) {
    nowType = type;
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(type);
    // Tells Start to leave the chosen tab alone; without it the opening would reset to the limited
    // stock.
    ifCreated = true;
}

void ZhenYingZhanShopPanel::radioChangeHandler(int evt) {
    nowType = evt;
    ShowView();
}

std::vector<std::vector<StaticShopVo>> ZhenYingZhanShopPanel::Rows(int tab, const ShopDataVo& shop) {
    // Any tab value other than the two known ones leaves ids null and yields no rows.
    const std::vector<int32_t>* ids = tab == P_ZYLimitedRes     ? &shop.zyYouXianShop
                                      : tab == P_ZYUnlimitedRes ? &shop.zyShop
                                                                : nullptr;
    std::vector<StaticShopVo> found;
    if (ids)
        for (int32_t id : *ids)
            if (const StaticShopVo* row = Row(id)) found.push_back(*row);
    std::vector<std::vector<StaticShopVo>> rows;
    // Cuts the goods into groups of kCells. Ten goods give rows of 4, 4 and 2; the min keeps the
    // last range from running past the end. Since ids without a table row were dropped earlier, no
    // row has a gap in the middle.
    for (size_t i = 0; i < found.size(); i += kCells)
        rows.emplace_back(found.begin() + i, found.begin() + std::min(found.size(), i + kCells));
    return rows;
}

void ZhenYingZhanShopPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        // Price and refresh button are shown first and hidden again for the limited stock, so
        // switching back to the regular tab restores them.
        ScreenKit::Show(txtRmb, true);
        ScreenKit::Show(btnShuaXin, true);
        const ShopDataVo* shop = Shop();
        plat::UISprite* backdrop = zhedangObj.Get();
        if (nowType == P_ZYLimitedRes) {
            if (backdrop) backdrop->SetSpriteName("zhenyingshangdian");
            ScreenKit::Show(txtRmb, false);
            ScreenKit::Show(btnShuaXin, false);
        } else if (nowType == P_ZYUnlimitedRes) {
            if (backdrop) backdrop->SetSpriteName("zhenyingshangdian01");
            ScreenKit::Text(txtRmb, std::to_string(shop ? shop->zyShuaXin : 0));
        }
        // Without shop state the rows are empty; the rest still runs, so the list is cleared and
        // the coins are drawn.
        const std::vector<std::vector<StaticShopVo>> rows = shop ? Rows(nowType, *shop) : decltype(rows){};
        // The coins show even when the stock is empty or not yet known.
        ScreenKit::Text(txtNowZhenYing, std::to_string(DataPool::instance ? DataPool::instance->roleVo.zhengying : 0));
        SelfScrollView* list = scroller.Get();
        if (!list) return;
        // Cleared before the checks on rows and template, so goods of the previous tab do not stay
        // when the new one is empty.
        list->Remove();
        // The template is loaded only when there are rows to show, which keeps an empty stock from
        // being logged as a missing template.
        const plat::GameObject* bar = rows.empty() ? nullptr : BundleResManager::TemplateBuilder().Load(kBar);
        if (!rows.empty() && !bar) plat::Log::Error(std::string("ZhenYingZhanShopPanel: row template not loaded: ") + kBar);
        if (bar)
            for (const auto& row : rows) list->AddChild(bar, row, {0, 0, -1});
    });
}

void ZhenYingZhanShopPanel::BtnClick(plat::GameObject* obj) {
    // The button is recognised by its object name, and the refresh applies to the regular stock
    // alone.
    if (!obj || obj->name() != "btnShuaXin" || nowType != P_ZYUnlimitedRes) return;
    const ShopDataVo* shop = Shop();
    const DataPool* pool = DataPool::instance;
    UIManager* ui = UIManager::instance;
    if (!shop || !pool || !ui) return;
    // Spares the player a dialog they cannot pay for. Holding exactly the price is enough: 50
    // diamonds pass for a price of 50.
    if (pool->roleVo.rmb < shop->zyShuaXin) {
        ScreenKit::Tip("钻石不足");
        return;
    }
    // ZY_FLASH goes along as the dialog's parameter, and ConfirmShuaxin checks for it before
    // acting.
    ui->CreateConfirmPanel("是否花费" + std::to_string(shop->zyShuaXin) + "钻石刷新",
                           RefCallback(this, &ZhenYingZhanShopPanel::ConfirmShuaxin), ShopPacket::ZY_FLASH, {}, {},
                           "提示", "确认", "取消");
}

void ZhenYingZhanShopPanel::ConfirmShuaxin(const EventParam& param) {
    const int* code = std::any_cast<int>(&param);
    const ShopDataVo* shop = Shop();
    // Anything but the refresh code is ignored, as is a confirmation arriving when there is no
    // shop state.
    if (!code || *code != ShopPacket::ZY_FLASH || !shop) return;
    // Copied out because the report callback runs later, when the server may already have set a
    // new refresh price.
    const int32_t price = shop->zyShuaXin;
    ShopPacket pkt(ShopPacket::ZY_FLASH, 0, 0);
    // Both reports wait for the server to take the refresh: a refusal reports nothing.
    ShopSpendReport::Send(pkt, kTrade, {{ResourceType::DROP_RMB, price}}, [price] {
        // Recorded as one purchase at the copied price. The manager is looked up when the callback
        // runs, since it may be absent by then.
        if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(kTrade, 1, price);
    });
}
