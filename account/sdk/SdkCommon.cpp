/*
 * Gives the SDK wrappers access to game singletons that may not exist yet, and a lenient reading
 * of SDK answers. Parse yields null on malformed text instead of throwing, and Text turns a value
 * it can't read into an empty string, so callers can chain the two and test only the resulting
 * text.
 */
#include "account/sdk/SdkCommon.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/IUIManager.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"

int SdkCommon::Plat() { return GameMain::instance ? int(GameMain::instance->platId) : 0; }

std::string SdkCommon::ChannelId() { return GameMain::instance ? GameMain::instance->channelId : std::string(); }

std::string SdkCommon::ChannelCode(const char* store) {
    return GameSettings::Instance().GetString(std::string("channel.") + store);
}

bool SdkCommon::OnChannel(const char* store) {
    // Without the empty test, an unset code would match the empty ChannelId given before GameMain
    // exists.
    const std::string code = ChannelCode(store);
    return !code.empty() && code == ChannelId();
}

void SdkCommon::Raise(int event, const EventParam& arg) {
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(event, arg);
}

void SdkCommon::Tip(const std::string& text) {
    if (UIManager* ui = UIManager::instance) ui->CreateTipsPanel(text);
    else plat::Log::Info(text);
}

void SdkCommon::ConfirmExit() {
    // Without a UI manager no question is shown and the game goes on.
    if (IUIManager* ui = IUIManager::instance)
        ui->CreateConfirmPanel("是否退出游戏", CallBackFunctionWithObject::Keyed(nullptr, 2, [](const EventParam&) {
                                   GameMain::ExitGame();
                               }),
                               {}, {}, {}, "提示", "确认", "取消");
}

// Integers become text, so 1 and "1" read alike; booleans, fractions, null and nested values give
// an empty string.
std::string SdkCommon::Text(const nlohmann::json& answer, const char* key) {
    if (!answer.is_object()) return {};
    const auto it = answer.find(key);
    if (it == answer.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Unsigned first: 2^63 and above would print as negative.
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

nlohmann::json SdkCommon::Parse(const std::string& what, const std::string& text) {
    // The false argument turns exceptions off; a failed parse then comes back as a discarded
    // value, replaced below by null.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        // The text may carry a token: its length says enough.
        plat::Log::Error(what + ": the SDK's answer is no JSON (" + std::to_string(text.size()) + " bytes)");
        return nullptr;
    }
    return j;
}
