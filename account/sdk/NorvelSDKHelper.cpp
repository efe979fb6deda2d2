/*
 * Carries account, payment and role operations of the Norvel channel over the mobile bridge.
 * Requests either go out empty or carry a JSON text built by PayJson or RoleJson; answers come in
 * through the OnSDK methods, which turn result codes into game events or an exit. The constructor
 * sets enable for the right platform on Android, and every send and answer is ignored while it is
 * false. The static text builders do not look at enable.
 */
#include "account/sdk/NorvelSDKHelper.h"

#include <nlohmann/json.hpp>

#include "account/sdk/SdkCommon.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "startup/config/StaticChongZhiPool.h"

NorvelSDKHelper* NorvelSDKHelper::Instance = nullptr;

// enable is fixed from the platform at construction, so the platform must be known by then.
NorvelSDKHelper::NorvelSDKHelper() {
    Instance = this;
    enable = SdkCommon::Plat() == int(PlatDefine::Plat_QuDao) && MobileMessageTool::OnAndroid();
}

NorvelSDKHelper::~NorvelSDKHelper() {
    // The pointer is cleared only if it still refers to this object, so a later helper stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}

// The request names are shared with other sign-in methods: here QQLogin means the first sign-in
// and WeixinLogin, in ReLogin, a repeated one. The custom parameters are ignored in both.
void NorvelSDKHelper::Login(const std::string&) {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_QQLogin, "");
}

void NorvelSDKHelper::ReLogin(const std::string&) {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_WeixinLogin, "");
}

void NorvelSDKHelper::Logout(const std::string&) {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_Logout, "");
}

// This only asks the SDK; the game itself ends later, if at all, in OnSDKExitResult.
void NorvelSDKHelper::Exit() {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_EXIT, "");
}

void NorvelSDKHelper::RealNameQuery() {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_QueryRealName, "");
}

void NorvelSDKHelper::Pay(const StaticChongZhiVo& staticShopVo, const StaticServerListVo& serverVo,
                          const std::string& callBackInfo, const std::string& callBackUrl) {
    if (enable)
        MobileMessageTool::SendMessage(MobileMessageTool::Request_WeChatPay,
                                       PayJson(staticShopVo, serverVo, callBackInfo, callBackUrl));
}

void NorvelSDKHelper::SetData(const std::string& key, const std::string& rolename, const std::string& level,
                              const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                              const std::string& roleCTime) {
    if (enable)
        MobileMessageTool::SendMessage(MobileMessageTool::Request_SetData,
                                       RoleJson(key, rolename, level, zoneId, zoneName, balance, roleCTime));
}

std::string NorvelSDKHelper::OrderId() {
    // Starting the range at 100000 keeps the random part at six digits: time 5000 and number
    // 123456 give "qd5000123456".
    return "qd" + std::to_string(DataPool::ServerNow()) + std::to_string(plat::Random::Shared().Range(100000, 999999));
}

// Each value is written as text, numbers included. A missing game or data object gives empty names
// and level "0", and each call draws a new order id.
std::string NorvelSDKHelper::PayJson(const StaticChongZhiVo& shop, const StaticServerListVo& server,
                                     const std::string& callBackInfo, const std::string& callBackUrl) {
    const GameMain* gm = GameMain::instance;
    const DataPool* pool = DataPool::instance;
    nlohmann::ordered_json j;
    j["orderId"] = OrderId();
    // The channel has its own product id, so qudaoId is sent instead of the row's id.
    j["productId"] = shop.qudaoId;
    j["productDesc"] = shop.desc;
    j["productName"] = shop.desc;
    // The amount stays in yuan here, with no conversion to fen.
    j["money"] = std::to_string(shop.rmb);
    j["serverId"] = std::to_string(server.serverId);
    j["serverName"] = server.serverName;
    // The account's login name stands in the roleId field.
    j["roleId"] = gm ? gm->loginName : std::string();
    j["roleName"] = pool ? pool->roleVo.roleName : std::string();
    j["roleLevel"] = std::to_string(pool ? pool->roleVo.level : 0);
    j["roleVIPLevel"] = "0";
    j["roleParty"] = "";
    // In a purchase this is the order text that ChongZhiRoute built, passed on unchanged.
    j["rExInfo"] = callBackInfo;
    j["callBackUrl"] = callBackUrl;
    return j.dump();
}

// The zone arguments fill the server fields and the creation time travels in rExInfo. roleId,
// roleVIPLevel and society are constants, so callers cannot set them.
std::string NorvelSDKHelper::RoleJson(const std::string& key, const std::string& rolename, const std::string& level,
                                      const std::string& zoneId, const std::string& zoneName,
                                      const std::string& balance, const std::string& roleCTime) {
    nlohmann::ordered_json j;
    j["serverId"] = zoneId;
    j["serverName"] = zoneName;
    j["roleId"] = "1";
    j["roleName"] = rolename;
    j["roleLevel"] = level;
    j["roleBalance"] = balance;
    j["roleVIPLevel"] = "1";
    j["society"] = "无帮派";
    j["rExInfo"] = roleCTime;
    j["key"] = key;
    return j.dump();
}

void NorvelSDKHelper::OnSDKLoginResult(const std::string& result) {
    if (!enable) return;
    const nlohmann::json j = SdkCommon::Parse("Norvel sign-in", result);
    const std::string code = SdkCommon::Text(j, "result");
    plat::Log::Info("Norvel sign-in result " + code); // the answer holds the token
    // Here "1" is success, while in the pay answer "0" is. The contains check is needed because j
    // is const and operator[] must not be used on a missing key; without user data the event still
    // goes out with a null JSON value, which listeners must handle.
    if (code == "1") SdkCommon::Raise(GameEventTypeDefine::QuDaoLogin, j.contains("userinfo") ? j["userinfo"] : nlohmann::json());
    else if (code == "0") SdkCommon::Raise(GameEventTypeDefine::QuDaoLogout);
}

void NorvelSDKHelper::OnSDKPayResult(const std::string& result) {
    if (!enable) return;
    const std::string code = SdkCommon::Text(SdkCommon::Parse("Norvel pay", result), "result");
    plat::Log::Info("Norvel pay result " + code);
    // Codes other than "0" and "1" are only logged, so neither pay event follows.
    if (code == "0") SdkCommon::Raise(GameEventTypeDefine::PaySuccess);
    else if (code == "1") SdkCommon::Raise(GameEventTypeDefine::PayFail);
}

void NorvelSDKHelper::OnSDKExitResult(const std::string& result) {
    if (!enable) return;
    const nlohmann::json j = SdkCommon::Parse("Norvel exit", result);
    const std::string code = SdkCommon::Text(j, "result");
    plat::Log::Info("Norvel exit result " + code);
    // "0" with data "true" means the player confirmed in the SDK's dialog, and "1" hands the
    // question to the game's own confirmation. "0" with other data leaves the game running.
    if (code == "0" && SdkCommon::Text(j, "data") == "true") {
        const GameMain* gm = GameMain::instance;
        const DataPool* pool = DataPool::instance;
        // The exit report goes out before ExitGame. If the game or role data is gone, the report
        // is skipped but the exit still happens.
        if (gm && pool)
            SetData("exitgame", pool->roleVo.roleName, std::to_string(pool->roleVo.level),
                    std::to_string(gm->serverVo.serverId), gm->serverVo.serverName, std::to_string(pool->roleVo.rmb),
                    "1");
        GameMain::ExitGame();
    } else if (code == "1") {
        SdkCommon::ConfirmExit();
    }
}

void NorvelSDKHelper::OnSDKChargeResult(const std::string& result) {
    if (enable) SdkCommon::Parse("Norvel charge", result);
}

void NorvelSDKHelper::OnSDKExtendResult(const std::string& result) {
    // Nothing is done with the parsed answer; no event follows.
    if (enable) SdkCommon::Parse("Norvel extend", result);
}

void NorvelSDKHelper::OnSDKRealNameResult(const std::string& result) {
    // The raw text is passed on unparsed, so the listener must read it itself.
    if (enable) SdkCommon::Raise(GameEventTypeDefine::RealNameVerify, result);
}
