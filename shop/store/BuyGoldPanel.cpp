/*
 * Offers the day's next gold purchase and sends it once confirmed. Show draws the offer from the
 * count in BuyVo, at the start and again on each message of that kind, so a counted purchase moves
 * the panel on to the next price. ClickBuy checks the limit and the diamonds, then opens a confirm
 * dialog whose answer sends the packet. The panel never raises the count itself.
 */
#include "shop/store/BuyGoldPanel.h"

#include "core/DataPool.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/store/BuyInfoPacket.h"
#include "shop/store/BuyVo.h"
#include "shop/store/ShopUi.h"
#include "startup/config/StaticBuyGoldPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Reads as 0 until the purchase data exists.
int32_t BoughtToday() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->buyVo ? pool->buyVo->buyGoldTimes : 0;
}

// Null when the table isn't loaded or has no such row; both callers handle that.
const StaticBuyGoldVo* Row(int32_t time) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticBuyGoldPool ? t->staticBuyGoldPool->GetStaticDataVo(time) : nullptr;
}

// One answer for every gold dialog, so that a dialog opened again never stacks a second buy.
void SendBuyGold(const EventParam&) {
    BuyInfoPacket pkt(BuyInfoPacket::BUY_GOLD);
    ScreenKit::Send(pkt);
}

} // namespace

void BuyGoldPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnBuy", btnBuy);
    v.Field("txtGold", txtGold);
    v.Field("txtRmb", txtRmb);
    v.Field("txtTimes", txtTimes);
}

void BuyGoldPanel::Start() {
    if (plat::GameObject* b = btnBuy.Get()) BindClick(b, "ClickBuy", &BuyGoldPanel::ClickBuy);
    listeners_.Add(BuyVo::kPd, CallBackFunctionWithObject(this, &BuyGoldPanel::Show));
    // Draws at once from the count already held, without waiting for a message.
    Show(EventParam());
}

void BuyGoldPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void BuyGoldPanel::Show(const EventParam&) {
    PATCH_HOOK("BuyGoldPanel.Show", this);
    const int32_t n = BoughtToday();
    // Rows are numbered by purchase, from 1: after 3 purchases the panel shows row 4 and "3/100".
    // Without a row both amounts show 0.
    const StaticBuyGoldVo* row = Row(n + 1);
    ScreenKit::Text(txtGold, std::to_string(row ? row->gold : 0));
    ScreenKit::Text(txtRmb, std::to_string(row ? row->rmb : 0));
    ScreenKit::Text(txtTimes, std::to_string(n) + "/" + std::to_string(kDayLimit));
}

void BuyGoldPanel::ClickBuy(plat::GameObject*) {
    const int32_t n = BoughtToday();
    // At 99 purchases row 100 can still be bought; at 100 the limit gives null. A missing price
    // row ends in the same tip.
    const StaticBuyGoldVo* row = n < kDayLimit ? Row(n + 1) : nullptr;
    if (!row) return ScreenKit::Tip("购买次数不足");
    // Holding exactly the price is enough.
    if (ShopUi::Diamonds() < row->rmb) return ScreenKit::Tip("钻石不足");
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel("是否确定购买金币？", CallBackFunctionWithObject(&SendBuyGold), {}, {}, {},
                                                "提示", "确认", "取消");
}
