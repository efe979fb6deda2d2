/*
 * Sells talent points one at a time for diamonds. The price row follows from the number of
 * purchases already made, and a press checks that row and the diamonds before it sends the
 * request. ifClick then blocks further presses until a talent message redraws the panel or a
 * result for this packet's id arrives.
 */
#include "herocraft/talent/TianFuBuyPanel.h"

#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuPacket.h"
#include "herocraft/talent/TianFuSpendReport.h"
#include "herocraft/talent/TianFuTables.h"
#include "startup/config/StaticTianFuDianPool.h"

namespace {
// Rows are asked for by the number of the coming purchase: after 3 purchases, row 4. No model
// counts as no purchases, and null means there is no price for another one.
const StaticHeroTianFuDianVo* NextPrice() {
    const TianFuModel* m = TianFuTables::Model();
    return TianFuTables::Price((m ? m->buyTime : 0) + 1);
}
} // namespace

void TianFuBuyPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnBuy", btnBuy);
    v.Field("txtGold", txtGold);
    v.Field("txtTimes", txtTimes);
}

void TianFuBuyPanel::Start() {
    BasePanel::Start();
    listeners_.Add(TianFuModel::kPd, RefCallback(this, &TianFuBuyPanel::SuccessBuy));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &TianFuBuyPanel::OnResult));
    BindClick(btnBuy.Get(), "ClickBuy", &TianFuBuyPanel::ClickBuy);
    ShowView();
}

void TianFuBuyPanel::ShowView() {
    // Any talent message leads here, so the button is released by each of them and not only by the
    // answer to a purchase.
    ifClick = false;
    const StaticHeroTianFuDianVo* price = NextPrice();
    ScreenKit::Text(txtGold, price ? std::to_string(price->gold) : "无");
    const TianFuModel* m = TianFuTables::Model();
    ScreenKit::Text(txtTimes, std::to_string(m ? m->buyTime : 0));
}

void TianFuBuyPanel::SuccessBuy(const EventParam&) { ShowView(); }

// A refused purchase answers with pd 1004 only; the button takes presses again.
void TianFuBuyPanel::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // Results of other requests arrive under the same opcode, so the id is compared before the
    // button is released.
    if (pool && pool->tipData.requestId == TianFuPacket::kPktId) ifClick = false;
}

void TianFuBuyPanel::ClickBuy(plat::GameObject*) {
    if (ifClick) return;
    const StaticHeroTianFuDianVo* price = NextPrice();
    if (!price) return ScreenKit::Tip("购买次数不足");
    if (TianFuTables::Rmb() < price->gold) return ScreenKit::Tip("钻石不足");
    ScreenKit::Sound("19_BuyTimeSuccess");
    TianFuPacket pkt(0, TianFuPacket::OPERATE_BUY);
    ScreenKit::Send(pkt);
    // Set only once the request is out; a press refused above leaves the button usable.
    ifClick = true;
    TianFuSpendReport::Arm("购买天赋", price->gold);
}
