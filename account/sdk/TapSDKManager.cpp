/*
 * Sends attribution events to the native side as JSON messages, and confirms an activation over
 * HTTP. Init starts the activation coroutine, which asks a configured server about the device's
 * oaid and then calls the address it gets back. The login, name and logout reports pass the Active
 * check first, while payments have a wider platform check of their own plus the enablePay switch.
 * Messages go out through Send, which writes a masked copy to the log.
 */
#include "account/sdk/TapSDKManager.h"

#include <nlohmann/json.hpp>

#include "account/sdk/SdkCommon.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticChongZhiPool.h"

TapSDKManager* TapSDKManager::Instance = nullptr;

void TapSDKManager::Fields(plat::FieldVisitor& v) {
    v.Field("enablePay", enablePay);
    v.Field("deepcallbackurl", deepcallbackurl);
}

void TapSDKManager::OnCreated() {
    // The root is what gets kept, so the whole object tree above this component survives a scene
    // change.
    if (gameObject() && gameObject()->runtime()) gameObject()->runtime()->DontDestroyOnLoad(gameObject()->Root());
    Instance = this;
}

void TapSDKManager::OnDestroyed() {
    // An older component that is destroyed late must not clear the pointer of a newer one.
    if (Instance == this) Instance = nullptr;
}

bool TapSDKManager::Active() const {
    const int plat = SdkCommon::Plat();
    return enabled() && (plat == int(PlatDefine::Plat_NONE) || plat == int(PlatDefine::Plat_Test));
}

namespace {
std::string LoginName() { return GameMain::instance ? GameMain::instance->loginName : std::string(); }
std::string RoleName() { return DataPool::instance ? DataPool::instance->roleVo.roleName : std::string(); }

void Send(const char* request, const std::string& label, const nlohmann::ordered_json& json) {
    // Only the copy is masked. The native side receives the untouched json, so the real login name
    // must not be masked before this call.
    nlohmann::ordered_json logged = json;
    if (logged.contains("loginName")) logged["loginName"] = MobileMessageTool::Masked(logged["loginName"].get<std::string>());
    plat::Log::Info(label + logged.dump());
    MobileMessageTool::SendMessage(request, json.dump());
}
} // namespace

void TapSDKManager::Init() {
    if (!Active()) return;
    // ServerNow() is in milliseconds and the callback takes seconds: 1700000000123 becomes
    // 1700000000. The time is fixed here, before the lookup, so a slow reply does not shift it.
    StartTask(Activate(DataPool::ServerNow() / 1000));
}

namespace {
// The callback address carries the device's ids in its query: the log keeps the part before it.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }
} // namespace

// Each step ends the coroutine quietly when it has nothing to go on: no server or oaid, a failed
// lookup, a state other than "1", or no callback address.
plat::Task TapSDKManager::Activate(long long timeStamp) {
    const std::string server = GameSettings::Instance().GetString("tapActivationUrl");
    const std::string oaid = GameMain::instance ? GameMain::instance->oaid : std::string();
    if (server.empty() || oaid.empty()) co_return;
    auto lookup = plat::HttpClient::Instance().Get(server + "/jihuo?oaid=" + plat::HttpClient::UrlEncode(oaid));
    co_await plat::WaitFor(lookup);
    if (!lookup->Error().empty()) co_return;
    // With exceptions switched off, a body that is not JSON gives a discarded value instead of
    // throwing inside the coroutine.
    const nlohmann::json reply = nlohmann::json::parse(lookup->Body(), nullptr, false);
    const std::string state = SdkCommon::Text(reply, "state");
    plat::Log::Info("Activation lookup state " + (state.empty() ? std::string("(none)") : state));
    if (state != "1") co_return;
    deepcallbackurl = SdkCommon::Text(reply, "DEEP_CALLBACK_URL");
    if (deepcallbackurl.empty()) co_return;
    // Starts with "&", so the address from the server has to carry a query already.
    const std::string suffix = "&event_type=1&event_timestamp=" + std::to_string(timeStamp);
    plat::Log::Info("deep call back :" + WithoutQuery(deepcallbackurl) + " at " + std::to_string(timeStamp));
    // The request uses the full address; only the log line above is cut at the "?".
    auto callback = plat::HttpClient::Instance().Get(deepcallbackurl + suffix);
    co_await plat::WaitFor(callback);
    plat::Log::Info("deep call back result:" + (callback->Error().empty() ? callback->Body() : callback->Error()));
}

void TapSDKManager::ReportLogin() {
    if (!Active()) return;
    nlohmann::ordered_json j;
    j["loginName"] = LoginName();
    j["roleName"] = RoleName();
    j["serverName"] = GameMain::instance ? GameMain::instance->serverVo.serverName : std::string();
    Send(MobileMessageTool::Request_ADLogin, "Request_ADLogin:", j);
}

void TapSDKManager::ReportSetName() {
    if (!Active()) return;
    nlohmann::ordered_json j;
    j["roleName"] = RoleName();
    Send(MobileMessageTool::Request_ADCreateRole, "ReportSetName:", j);
}

void TapSDKManager::ReportLogout() {
    if (!Active()) return;
    nlohmann::ordered_json j;
    j["loginName"] = LoginName();
    Send(MobileMessageTool::Request_ADLogout, "Request_ADLogout:", j);
}

void TapSDKManager::ReportPay(int, const std::string& orderId, const std::string& payChannel,
                              const StaticChongZhiVo* vo) {
    const int plat = SdkCommon::Plat();
    // Active() is not used here because it would shut out Plat_IOS_Offical, where payments are
    // reported too.
    if (!enabled() || !enablePay ||
        !(plat == int(PlatDefine::Plat_NONE) || plat == int(PlatDefine::Plat_Test) ||
          plat == int(PlatDefine::Plat_IOS_Offical)))
        return;
    nlohmann::ordered_json j;
    j["orderId"] = orderId;
    j["product"] = vo ? vo->desc : std::string();
    // The table price is in yuan and the amount goes out in hundredths, as text: 6 becomes "600".
    // A null product gives "0" and an empty description.
    j["amount"] = std::to_string((vo ? vo->rmb : 0) * 100);
    j["currencyType"] = "CNY";
    j["payment"] = payChannel;
    Send(MobileMessageTool::Request_ADPay, "Request_ADPay:", j);
}
