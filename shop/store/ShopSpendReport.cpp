/*
 * Pairs shop requests with the server's answers through one first-in, first-out queue. Send
 * transmits a packet and Arm appends its entry; OnShopData takes the oldest entry and reports its
 * spends, while OnResult discards it on a refusal. The pairing is by order alone, so a request
 * sent without an entry would shift every later report.
 */
#include "shop/store/ShopSpendReport.h"

#include <deque>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/ResponseSuccessTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopPacket.h"

namespace {
struct Waiting {
    std::string reason;
    ShopSpendReport::Spends spends;
    std::function<void()> taken;
};
std::deque<Waiting>& Queue() {
    static std::deque<Waiting> queue;
    return queue;
}
} // namespace

std::function<void(const std::string&, const std::string&, int64_t, int64_t)> ShopSpendReport::sink;

void ShopSpendReport::Send(ShopPacket& pkt, const std::string& reason, Spends spends, std::function<void()> taken) {
    ScreenKit::Send(pkt);
    Arm(reason, std::move(spends), std::move(taken));
}

void ShopSpendReport::Arm(const std::string& reason, Spends spends, std::function<void()> taken) {
    Queue().push_back({reason, std::move(spends), std::move(taken)});
}
void ShopSpendReport::Clear() { Queue().clear(); }
size_t ShopSpendReport::Waiting() { return Queue().size(); }

void ShopSpendReport::OnShopData() {
    if (Queue().empty()) return;
    // Taken off the queue before any callback runs, so that `taken` may send another request. The
    // `::` is needed because the member function Waiting hides the struct.
    const ::Waiting w = std::move(Queue().front());
    Queue().pop_front();
    for (const auto& [type, amount] : w.spends) {
        const std::string coin = std::to_string(type);
        const int64_t balance = ShopItemCell::Balance(type);
        // Spends are reported as negative amounts: a charge of 50 goes out as -50.
        if (sink) sink(w.reason, coin, -int64_t(amount), balance);
        else if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(w.reason, coin, -int64_t(amount), balance);
    }
    if (w.taken) w.taken();
}

void ShopSpendReport::OnResult(int requestId, int successType) {
    // The reward result of a purchase is no refusal.
    if (successType == ResponseSuccessTypeDefine::GET_REWARD || successType == ResponseSuccessTypeDefine::BUY_SUCCESS) return;
    if (requestId == ShopPacket::kPktId && !Queue().empty()) Queue().pop_front();
}
