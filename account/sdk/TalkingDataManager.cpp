/*
 * Records each recharge order in the preference store when it is made and hands it to the
 * reporting SDKs once it is paid. AddPayment files an order under the recharge count plus one, and
 * PaySuccess looks under the current count. The two therefore meet only if SdkPayFacts::Pays() has
 * already risen by the time PaySuccess runs. No order is held in the object itself: the store and
 * the current role id decide what is found.
 */
#include "account/sdk/TalkingDataManager.h"

#include "account/sdk/ADManager.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/SdkCommon.h"
#include "account/sdk/SdkPayFacts.h"
#include "account/sdk/TapSDKManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/text/Split.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"

TalkingDataManager* TalkingDataManager::instance = nullptr;

namespace {
constexpr const char* kSplit = "ABCDE";

// Gives null for text that is not a whole number. std::stoi alone would read "12abc" as 12, so the
// characters used are compared with the length; empty or too large numbers throw and end in the
// same null.
const StaticChongZhiVo* Product(const std::string& idText) {
    const StaticDataPool* pool = StaticDataPool::instance;
    if (!pool || !pool->staticChongZhiPool) return nullptr;
    try {
        size_t used = 0;
        const int id = std::stoi(idText, &used);
        return used == idText.size() ? pool->staticChongZhiPool->GetStaticDataVo(id) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string RoleId() { return DataPool::instance ? DataPool::instance->roleVo.roleId : std::string(); }
} // namespace

TalkingDataManager::TalkingDataManager() {
    // The first object made stays the shared one; a later one does not replace it, and its
    // destructor leaves the pointer alone.
    if (!instance) instance = this;
}

TalkingDataManager::~TalkingDataManager() {
    if (instance == this) instance = nullptr;
}

std::string TalkingDataManager::OrderId(int n) {
    return "pay##" + std::to_string(DataPool::ServerNow()) + std::to_string(plat::Random::Shared().Range(0, 9999999)) +
           "#" + std::to_string(n);
}

std::string TalkingDataManager::IndexKey(int n) { return "paylog" + RoleId() + std::to_string(n); }

std::vector<std::string> TalkingDataManager::PendingOrders(int n) {
    std::vector<std::string> ids;
    // Empty pieces are dropped, so an index that was set to "" yields no orders.
    for (std::string& id : plat::Split(localStorage::getItem(IndexKey(n)), ","))
        if (!id.empty()) ids.push_back(std::move(id));
    return ids;
}

std::string TalkingDataManager::AddPayment(const std::string& ext, const std::string& type) {
    const std::vector<std::string> parts = plat::Split(ext, kSplit);
    // Only the second part picks the product, and the price written below comes from the table,
    // not from ext. "u1ABCDE5ABCDE30ABCDEs2" looks up product 5 and reports server "s2".
    const StaticChongZhiVo* vo = parts.size() > 1 ? Product(parts[1]) : nullptr;
    if (!vo) {
        plat::Log::Error("Pending order not recorded: no recharge product " + (parts.size() > 1 ? parts[1] : ext));
        return {};
    }
    // This recharge is not counted yet: after 2 recharges the order goes under 3, the value Pays()
    // gives once it is.
    const int n = SdkPayFacts::Pays() + 1;
    const std::string orderId = OrderId(n);
    const std::string index = localStorage::getItem(IndexKey(n));
    // Appends, so an earlier unconfirmed order of the same count stays listed.
    localStorage::setItem(IndexKey(n), index.empty() ? orderId : index + "," + orderId);
    localStorage::setItem("paylog" + orderId + "info", orderId + kSplit + type + kSplit + std::to_string(vo->rmb));
    localStorage::setItem("paylog" + orderId + "product", std::to_string(vo->id));
    if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) {
        const GameMain* gm = GameMain::instance;
        h->ReportAddOrder(gm ? gm->loginName : std::string(), parts.size() > 3 ? parts[3] : std::string(), orderId,
                          std::to_string(vo->rmb), std::to_string(vo->id));
    }
    return orderId;
}

void TalkingDataManager::PaySuccess() {
    const int n = SdkPayFacts::Pays();
    std::string kept;
    for (const std::string& orderId : PendingOrders(n)) {
        const std::string infoKey = "paylog" + orderId + "info";
        const std::vector<std::string> info = plat::Split(localStorage::getItem(infoKey), kSplit);
        // A record that does not read as order id, pay type and price stays for a look by hand.
        if (info.size() < 3) {
            plat::Log::Error("Pending order " + orderId + ": its details do not read; kept, not reported");
            kept += (kept.empty() ? "" : ",") + orderId;
            continue;
        }
        if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) h->ReportFinishOrder(orderId);
        if (const StaticChongZhiVo* vo = Product(localStorage::getItem("paylog" + orderId + "product"))) {
            // Product 16 is reported as money type 1, product 17 as 5.
            const int moneyType = vo->id < 17 ? 1 : 5;
            ADManager::Instance().ReportPay(moneyType, info[0], info[1], *vo);
            if (TapSDKManager* tap = TapSDKManager::Instance) tap->ReportPay(moneyType, info[0], info[1], vo);
        }
        // Cleared after the reports, which still need the product record.
        localStorage::setItem(infoKey, "");
        localStorage::setItem("paylog" + orderId + "product", "");
    }
    // Written once after the loop: only the ids put into kept remain pending, and with none the
    // index becomes empty.
    localStorage::setItem(IndexKey(n), kept);
}
