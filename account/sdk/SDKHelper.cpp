/*
 * Routes channel operations to a store manager or to the native aggregator library, and turns the
 * answers into game events. The constructor decides once whether the helper is active, and each
 * operation tests that flag before choosing its route. The OnSDK methods read the result code of
 * an answer and raise an event, end the game or do nothing more. A failed sign-in goes through
 * retry, which calls Login again later.
 */
#include "account/sdk/SDKHelper.h"

#include <nlohmann/json.hpp>

#include "account/sdk/BiliBiliSDKManager.h"
#include "account/sdk/HuaWeiSDKManager.h"
#include "account/sdk/SdkCommon.h"
#include "account/sdk/YSDKManager.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "platform/runtime/Log.h"

SDKHelper* SDKHelper::Instance = nullptr;

SDKHelper::SDKHelper() {
    Instance = this;
    // Decided once, so GameMain must already carry the platform: without it Plat() gives 0. A true
    // flag also means the library pointer was not null, which is why the methods below use it
    // untested.
    enable = SdkCommon::Plat() == int(PlatDefine::Plat_QuDao) && MobileMessageTool::OnAndroid() &&
             AggregatorLibrary::installed;
    if (enable) {
        library = AggregatorLibrary::installed;
        currentActivityRawObject = AggregatorLibrary::activityHandle;
    }
}

SDKHelper::~SDKHelper() {
    if (Instance == this) Instance = nullptr;
}

// Compares the channel afresh on each call. Null can also mean a store channel whose manager does
// not exist, and callers that test only the pointer then go on to the library.
StoreSDKManager* SDKHelper::Store() {
    if (SdkCommon::OnChannel("HuaWei")) return HuaWeiSDKManager::Instance;
    if (SdkCommon::OnChannel("YingYongBao")) return YSDKManager::Instance;
    if (SdkCommon::OnChannel("BiliBili")) return BiliBiliSDKManager::Instance;
    return nullptr;
}

void SDKHelper::Login(const std::string& customParams) {
    if (!enable) return;
    // Huawei gets a fixed text instead of customParams, and without its manager nothing is called,
    // where the other two stores would fall through to the library.
    if (SdkCommon::OnChannel("HuaWei")) {
        if (Store()) Store()->Login("Login");
    } else if (StoreSDKManager* s = Store()) {
        s->Login(customParams);
    } else {
        library->login(currentActivityRawObject, customParams);
    }
}

void SDKHelper::Logout(const std::string& customParams) {
    if (!enable) return;
    if (StoreSDKManager* s = Store()) s->Logout("Logout");
    else library->logout(currentActivityRawObject, customParams);
}

void SDKHelper::Exit() {
    if (!enable) return;
    if (StoreSDKManager* s = Store()) s->Exit();
    else library->exit(currentActivityRawObject, kReceiver, "OnSDKExitResult");
}

// Login gives the library no receiver or entry name; this call is where both are named for sign-in
// answers.
void SDKHelper::SetLoginListener() {
    if (!enable || Store()) return;
    library->setLoginListener(currentActivityRawObject, kReceiver, "OnSDKLoginResult");
}

void SDKHelper::Pay(int32_t unitPrice, const std::string& unitName, int32_t count, const std::string& callBackInfo,
                    const std::string& callBackUrl) {
    if (!enable) return;
    if (!SdkCommon::OnChannel("HuYu") && MobileMessageTool::raisePayCover) MobileMessageTool::raisePayCover();
    if (StoreSDKManager* s = Store()) s->Pay(unitPrice, unitName, count, callBackInfo, callBackUrl);
    else
        library->pay(currentActivityRawObject, kReceiver, unitPrice, unitName, count, callBackInfo, callBackUrl,
                     "OnSDKPayResult");
}

void SDKHelper::Charge(const std::string& itemName, int32_t unitPrice, int32_t count, const std::string& callBackInfo,
                       const std::string& callBackUrl) {
    // Only Huawei is kept out: on the other two store channels Charge, SetRoleData and Extend
    // still reach the library, while Pay goes to the store manager.
    if (!enable || SdkCommon::OnChannel("HuaWei")) return;
    library->charge(currentActivityRawObject, kReceiver, itemName, unitPrice, count, callBackInfo, callBackUrl,
                    "OnSDKChargeResult");
}

void SDKHelper::SetRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                            const std::string& zoneId, const std::string& zoneName) {
    if (!enable || SdkCommon::OnChannel("HuaWei")) return;
    library->setRoleData(currentActivityRawObject, roleId, roleName, roleLevel, zoneId, zoneName);
}

void SDKHelper::SetData(const std::string& key, const std::string& rolename, const std::string& level,
                        const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                        const std::string& roleCTime, const std::string& roleLevelMTime) {
    if (!enable) return;
    if (StoreSDKManager* s = Store())
        s->SetData(RoleJson(key, rolename, level, zoneId, zoneName, balance, roleCTime, roleLevelMTime, true));
    else
        library->setData(currentActivityRawObject, key,
                         RoleJson(key, rolename, level, zoneId, zoneName, balance, roleCTime, roleLevelMTime, false));
}

void SDKHelper::Extend(const std::string& data) {
    if (!enable || SdkCommon::OnChannel("HuaWei")) return;
    library->extend(currentActivityRawObject, data, kReceiver, "OnSDKExtendResult");
}

std::string SDKHelper::RoleJson(const std::string& key, const std::string& rolename, const std::string& level,
                                const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                                const std::string& roleCTime, const std::string& roleLevelMTime, bool withKey) {
    // ordered_json writes the fields in the order set here, and dump throws on text that is not
    // valid UTF-8.
    nlohmann::ordered_json j;
    j["roleId"] = "1";
    j["roleName"] = rolename;
    j["roleLevel"] = level;
    j["zoneId"] = zoneId;
    j["zoneName"] = zoneName;
    j["balance"] = balance;
    j["vip"] = "1";
    j["partyName"] = "无帮派";
    j["roleCTime"] = roleCTime;
    j["roleLevelMTime"] = roleLevelMTime;
    if (withKey) j["key"] = key;
    return j.dump();
}

// Code 1 is a sign-in, 0 a sign-out, and everything else counts as a failure. An answer that is no
// JSON gives an empty code, so it also lands in the last branch, which retries except on the
// YingYongBao channel.
void SDKHelper::OnSDKLoginResult(const std::string& result) {
    if (!enable) return;
    const nlohmann::json j = SdkCommon::Parse("Aggregator sign-in", result);
    const std::string code = SdkCommon::Text(j, "result");
    // The answer carries the session token: only its code is logged.
    plat::Log::Info("Aggregator sign-in result " + code);
    if (code == "1") {
        retry.Reset();
        // A non-empty code proves that j is an object; contains is still needed, because
        // operator[] on a const object must not be given a missing key.
        SdkCommon::Raise(GameEventTypeDefine::QuDaoLogin, j.contains("userinfo") ? j["userinfo"] : nlohmann::json());
    } else if (code == "0") {
        retry.Reset();
        SdkCommon::Raise(GameEventTypeDefine::QuDaoLogout);
    } else if (!SdkCommon::OnChannel("YingYongBao")) {
        // Looks up Instance when the delay ends instead of capturing this, as the helper may be
        // gone by then.
        retry.Schedule([] {
            if (SDKHelper* self = Instance) self->Login("Login");
        });
    }
}

void SDKHelper::OnSDKPayResult(const std::string& result) {
    if (!enable) return;
    const std::string code = SdkCommon::Text(SdkCommon::Parse("Aggregator pay", result), "result");
    plat::Log::Info("Aggregator pay result " + code);
    // The codes run opposite to sign-in: 0 is success and 1 is failure. Other codes raise no
    // event.
    if (code == "0") SdkCommon::Raise(GameEventTypeDefine::PaySuccess);
    else if (code == "1") SdkCommon::Raise(GameEventTypeDefine::PayFail);
}

void SDKHelper::OnSDKExitResult(const std::string& result) {
    if (!enable) return;
    const nlohmann::json j = SdkCommon::Parse("Aggregator exit", result);
    const std::string code = SdkCommon::Text(j, "result");
    plat::Log::Info("Aggregator exit result " + code);
    // The data must be the string "true": Text gives an empty string for a JSON boolean, which
    // would not end the game. Code 1 asks the player first.
    if (code == "0" && SdkCommon::Text(j, "data") == "true") GameMain::ExitGame();
    else if (code == "1") SdkCommon::ConfirmExit();
}

void SDKHelper::OnSDKChargeResult(const std::string& result) {
    // The parsed value is dropped; the call serves for Parse's log line on a malformed answer.
    if (enable) SdkCommon::Parse("Aggregator charge", result);
}

void SDKHelper::OnSDKExtendResult(const std::string& result) {
    if (enable) SdkCommon::Parse("Aggregator extend", result);
}
