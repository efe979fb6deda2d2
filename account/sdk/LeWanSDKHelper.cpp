/*
 * Connects the game to the LeWan channel through bridge requests and SDK answers. Outgoing calls
 * join their fields with "|" and send one request; incoming answers are parsed as JSON and turned
 * into game events, or into a quit. Both directions do nothing unless enable is set, which the
 * constructor decides from the platform.
 */
#include "account/sdk/LeWanSDKHelper.h"

#include <nlohmann/json.hpp>

#include "account/sdk/SdkCommon.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "core/DataPool.h"

LeWanSDKHelper* LeWanSDKHelper::Instance = nullptr;

// The platform is looked up once, here, so it must be known before the helper is built; no method
// of this class looks again.
LeWanSDKHelper::LeWanSDKHelper() {
    Instance = this;
    enable = SdkCommon::Plat() == int(PlatDefine::Plat_LeWan) && MobileMessageTool::OnAndroid();
}

LeWanSDKHelper::~LeWanSDKHelper() {
    // Destroying an older helper after a newer one was built must not clear the newer one's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void LeWanSDKHelper::Login() {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_WeixinLogin, "");
}

// The random part is not padded, so the length varies: time 5000 and number 42 give
// "LeWan_500042".
std::string LeWanSDKHelper::OrderId() {
    return "LeWan_" + std::to_string(DataPool::ServerNow()) + std::to_string(plat::Random::Shared().Range(0, 999999));
}

// Seven fields in fixed order: login name, server id, order text, price, product id, name, order
// id. Each call makes a new order id, so two calls with equal arguments give different texts.
std::string LeWanSDKHelper::PayText(const std::string& ext, int price, int id, const std::string& name) {
    const GameMain* gm = GameMain::instance;
    const std::string loginName = gm ? gm->loginName : std::string();
    const std::string serverId = std::to_string(gm ? gm->serverVo.serverId : 0);
    return loginName + "|" + serverId + "|" + ext + "|" + std::to_string(price) + "|" + std::to_string(id) + "|" + name +
           "|" + OrderId();
}

void LeWanSDKHelper::Pay(const std::string& ext, int price, int id, const std::string& name) {
    if (enable) MobileMessageTool::SendMessage(MobileMessageTool::Request_LeWanPay, PayText(ext, price, id, name));
}

// The same request serves each kind of role report; the leading type field tells them apart.
void LeWanSDKHelper::SetData(const std::string& type, const std::string& serverId, const std::string& serverName,
                             const std::string& roleId, const std::string& roleName, int level) {
    if (!enable) return;
    MobileMessageTool::SendMessage(MobileMessageTool::Request_LeWanCreateRole, type + "|" + serverId + "|" + serverName +
                                                                                 "|" + roleId + "|" + roleName + "|" +
                                                                                 std::to_string(level));
}

void LeWanSDKHelper::OnSDKLoginResult(const std::string& result) {
    if (!enable) return;
    const nlohmann::json j = SdkCommon::Parse("LeWan sign-in", result);
    int64_t userId = 0;
    // Without a readable user id no event is raised, so listeners are not told of a sign-in with
    // id 0.
    if (!plat::GetInt64(j, "userId", userId)) {
        plat::Log::Error("LeWan sign-in: the answer has no user id");
        return;
    }
    plat::Log::Info("LeWan sign-in for user " + MobileMessageTool::Masked(std::to_string(userId)));
    SdkCommon::Raise(GameEventTypeDefine::LeWanLogin, userId);
}

void LeWanSDKHelper::OnSDKPayResult(const std::string& result) {
    if (!enable) return;
    const std::string code = SdkCommon::Text(SdkCommon::Parse("LeWan pay", result), "result");
    plat::Log::Info("LeWan pay result " + code);
    // "0" is success and "1" is failure. Other codes, such as a missing one, are logged but raise
    // no event.
    if (code == "0") SdkCommon::Raise(GameEventTypeDefine::PaySuccess);
    else if (code == "1") SdkCommon::Raise(GameEventTypeDefine::PayFail);
}

void LeWanSDKHelper::OnSDKExitResult(const std::string&) {
    if (!enable) return;
    // A plain quit: the SDK has already taken its leave of the host.
    if (plat::Runtime* rt = plat::Runtime::Current()) rt->Quit();
}

void LeWanSDKHelper::OnSDKChargeResult(const std::string& result) {
    // The parsed value is dropped: a charge answer raises no event and changes no state here.
    if (enable) SdkCommon::Parse("LeWan charge", result);
}

void LeWanSDKHelper::OnSDKExtendResult(const std::string& result) {
    if (enable) SdkCommon::Parse("LeWan extend", result);
}
