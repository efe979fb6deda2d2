#pragma once
#include <map>
#include <string>
#include <vector>

struct StaticChongZhiVo;

// The analytics facade: keeps a pending-order record of every recharge in the preference store
// until the payment state message reports it paid, and offers the quest, purchase and custom
// event hooks an analytics SDK can be attached to (they send nothing).
//
// Records, by the role id and n (the recharges so far plus one):
//   "paylog" + roleId + n            the pending order ids of that count, comma-separated;
//   "paylog" + orderId + "info"      order id, "ABCDE", pay type, "ABCDE", price in yuan;
//   "paylog" + orderId + "product"   the product id, for the reports when the payment lands.
// Keying the details by order id keeps two orders of the same count (a retry before the first
// was confirmed) apart: both are reported.
class TalkingDataManager {
public:
    TalkingDataManager();
    ~TalkingDataManager();
    static TalkingDataManager* instance;

    // ext: the order text (user id, product id, price, server id joined by "ABCDE"); type: the
    // pay type. Returns the order id, empty when the product is unknown.
    std::string AddPayment(const std::string& ext, const std::string& type);
    // The payment state message, after the new recharge has been counted: reports every pending
    // order of that count (finish hook, attribution and store reports) and empties its records.
    void PaySuccess();

    void InitTDGAAccount() {}
    void OnPurchase(const std::string&, int, int) {}
    void BeginQuest(const std::string&) {}
    void SuccessQuest(const std::string&) {}
    void FailQuest(const std::string&) {}
    void OnSelfEvent(const std::string&, const std::map<std::string, std::string>&) {}

    // "pay##", server ms, a random number below 9999999, "#", n.
    static std::string OrderId(int n);
    static std::string IndexKey(int n);
    static std::vector<std::string> PendingOrders(int n);
};
