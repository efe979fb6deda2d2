/*
 * Carries store operations out as MobileMessageTool messages, each with a request id and a text
 * that is empty or holds the caller's data. Sign-out and exit send no message: they raise a game
 * event or open the confirm dialog directly. Subclasses can override Login, Logout and Exit; the
 * other operations are the same for each store.
 */
#include "account/sdk/StoreSDKManager.h"

#include <nlohmann/json.hpp>

#include "account/sdk/SdkCommon.h"
#include "core/GameEventTypeDefine.h"
#include "core/MobileMessageTool.h"

void StoreSDKManager::Login(const std::string&) { MobileMessageTool::SendMessage(MobileMessageTool::Request_QQLogin, ""); }

// The aggregator's sign-out answer raises this same event.
void StoreSDKManager::Logout(const std::string&) { SdkCommon::Raise(GameEventTypeDefine::QuDaoLogout); }

void StoreSDKManager::Exit() { SdkCommon::ConfirmExit(); }

void StoreSDKManager::Pay(int32_t unitPrice, const std::string& unitName, int32_t count,
                          const std::string& callBackInfo, const std::string& callBackUrl) {
    MobileMessageTool::SendMessage(MobileMessageTool::Request_WeChatPay,
                                   PayJson(unitPrice, unitName, count, callBackInfo, callBackUrl));
}

void StoreSDKManager::SetData(const std::string& json) { MobileMessageTool::SendMessage(MobileMessageTool::Request_SetData, json); }

void StoreSDKManager::QueryRealName() { MobileMessageTool::SendMessage(MobileMessageTool::Request_QueryRealName, ""); }

void StoreSDKManager::RealNameVerify() { MobileMessageTool::SendMessage(MobileMessageTool::Request_RealNameVerify, ""); }

std::string StoreSDKManager::PayJson(int32_t unitPrice, const std::string& unitName, int32_t count,
                                     const std::string& callBackInfo, const std::string& callBackUrl) {
    // The price and count go out as JSON numbers, in contrast to SDKHelper's RoleJson, where each
    // value is text.
    nlohmann::ordered_json j;
    j["unitPrice"] = unitPrice;
    j["unitName"] = unitName;
    j["count"] = count;
    j["callBackInfo"] = callBackInfo;
    j["callBackUrl"] = callBackUrl;
    return j.dump();
}
