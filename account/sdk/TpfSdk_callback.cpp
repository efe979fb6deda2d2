/*
 * Turns the SDK's JSON answers into game events. The constructor registers the handlers by name so
 * that messages can reach them; most handlers then read the answer through Read, compare its
 * ErrorCode as text and raise an event through SdkCommon. Sign-in also updates the shared
 * RedovEdaSDKHelper, whose retry timer it resets or starts. The real-name answer is passed on
 * unparsed.
 */
#include "account/sdk/TpfSdk_callback.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/SdkCommon.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Runtime.h"

namespace {
// The code is compared as text throughout, so the handlers test for "4" and not 4.
std::string Code(const nlohmann::json& j) { return SdkCommon::Text(j, "ErrorCode"); }

// Answers carry the user id and token: only their kind and code go to the log.
nlohmann::json Read(const char* what, const std::string& result) {
    nlohmann::json j = SdkCommon::Parse(std::string("RedovEda ") + what, result);
    plat::Log::Info(std::string("RedovEda ") + what + " ErrorCode " + Code(j));
    return j;
}
} // namespace

TpfSdk_callback::TpfSdk_callback() {
    static std::once_flag once;
    // Registration belongs to the class, not the object: a second component must not register the
    // same handlers again.
    std::call_once(once, [] {
        using plat::Messages;
        Messages::Register<TpfSdk_callback>("OnLoginResult", &TpfSdk_callback::OnLoginResult);
        Messages::Register<TpfSdk_callback>("OnLogoutResult", &TpfSdk_callback::OnLogoutResult);
        Messages::Register<TpfSdk_callback>("OnPayResult", &TpfSdk_callback::OnPayResult);
        Messages::Register<TpfSdk_callback>("OnExitResult", &TpfSdk_callback::OnExitResult);
        Messages::Register<TpfSdk_callback>("OnCommonResult", &TpfSdk_callback::OnCommonResult);
        Messages::Register<TpfSdk_callback>("OnRealNameResult", &TpfSdk_callback::OnRealNameResult);
    });
}

void TpfSdk_callback::OnCreated() {
    if (gameObject() && gameObject()->runtime()) gameObject()->runtime()->DontDestroyOnLoad(gameObject()->Root());
}

void TpfSdk_callback::OnLoginResult(const std::string& result) {
    const nlohmann::json j = Read("sign-in", result);
    const std::string code = Code(j);
    RedovEdaSDKHelper* helper = RedovEdaSDKHelper::Instance;
    if (code == "4") {
        // The lookup is guarded because j is const, and indexing a const JSON object with an
        // absent key is undefined; without "Extra" a null value is used.
        const nlohmann::json extra = j.contains("Extra") ? j["Extra"] : nlohmann::json();
        const std::string channel = SdkCommon::Text(extra, "ChannelId");
        // Another channel number leaves channelId as it was.
        if (helper && channel == "11") helper->channelId = "oppo";
        else if (helper && channel == "12") helper->channelId = "vivo";
        const std::string userId = SdkCommon::Text(extra, "UserId");
        // A successful sign-in ends the retry sequence, so a later failure starts from a fresh
        // state.
        if (helper) helper->retry.Reset();
        SdkCommon::Raise(GameEventTypeDefine::RedovEdaLogin, userId);
        if (helper) {
            helper->userId = userId;
            helper->token = SdkCommon::Text(extra, "Token");
        }
    } else if (code == "7" && helper) {
        // Code "7" leads to another sign-in attempt. It needs the helper, which owns the retry
        // state; without one nothing happens.
        helper->retry.Schedule(
            [] {
                // The helper is looked up again when the retry runs, as the one seen at scheduling
                // time may be gone by then.
                if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) h->Login();
            },
            gameObject());
    }
}

void TpfSdk_callback::OnLogoutResult(const std::string& result) {
    if (Code(Read("sign-out", result)) == "8") SdkCommon::Raise(GameEventTypeDefine::QuDaoLogout);
}

void TpfSdk_callback::OnPayResult(const std::string& result) {
    // There is no third outcome: every code but "11", a missing one included, counts as a failed
    // payment.
    SdkCommon::Raise(Code(Read("pay", result)) == "11" ? GameEventTypeDefine::PaySuccess : GameEventTypeDefine::PayFail);
}

void TpfSdk_callback::OnExitResult(const std::string& result) {
    if (Code(Read("exit", result)) == "33") GameMain::ExitGame();
}

void TpfSdk_callback::OnCommonResult(const std::string& result) {
    const nlohmann::json j = Read("common", result);
    // Both the key and the code must match; other common events are only logged.
    if (SdkCommon::Text(j, "CommonEventKey") == "CommonEventKey_PrePay" && Code(j) == "48")
        SdkCommon::Raise(GameEventTypeDefine::PayFail);
}

void TpfSdk_callback::OnRealNameResult(const std::string& result) {
    // Just the size is logged, since the text itself goes whole to the listeners of
    // RealNameVerify.
    plat::Log::Info("RedovEda real-name answer (" + std::to_string(result.size()) + " bytes)");
    SdkCommon::Raise(GameEventTypeDefine::RealNameVerify, result);
}
