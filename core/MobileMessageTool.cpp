/*
 * Passes named requests to the phone's native layer and sorts its answers by code. SendMessage
 * hands a request to the installed bridge; answers enter through CallFunc, which stores values in
 * GameMain, raises game events or starts a follow-up step. The notch height and the group join are
 * the longer paths: one scales and saves a reported size, the other downloads a file and ends in
 * another SendMessage. The bridge, the handler and the hooks are static state shared by all
 * callers, and an absent one is skipped.
 */
#include "core/MobileMessageTool.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/IUIManager.h"
#include "core/StaticServerListVo.h"
#include "core/localStorage.h"
#include "platform/device/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

MobileMessageTool::HostOs MobileMessageTool::hostOs = MobileMessageTool::HostOs::None;
std::function<void()> MobileMessageTool::raisePayCover;
std::function<void()> MobileMessageTool::onAdvertisingId;
std::function<std::string()> MobileMessageTool::packageUrl;

namespace {
// A plain pointer that is never deleted here: whoever installs a bridge must call
// SetBridge(nullptr) before destroying it.
plat::NativeBridge* g_bridge = nullptr;

// Created on first use, so it is ready even if another file's static initializer installs a
// handler.
MobileMessageTool::Handler& InstalledHandler() {
    static MobileMessageTool::Handler handler;
    return handler;
}

constexpr const char* kIAPErrorText =
    "尚有未完成的订单正在进行中，请尝试重新启动游戏。之前的订单充值到账之后方可继续充值，如果多次重试未到账请联系客服QQ:";

void Raise(int event, const std::string& param) {
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(event, param);
}

// Only "true" in any letter case counts; "1" and empty text read as false. The cast to unsigned
// char is needed because tolower is undefined for negative values.
bool ReadBool(const std::string& text) {
    std::string lower;
    for (char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true";
}

// Shortest decimal text that reads back as the same number ("60", "33.75").
std::string DecimalText(double v) {
    // The shortest form of a double takes far fewer than 64 characters, so the conversion cannot
    // run out of room.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<double> ReadNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number must reach the end of the text: "60px" gives nothing rather than 60.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}
} // namespace

void MobileMessageTool::SetBridge(plat::NativeBridge* bridge) { g_bridge = bridge; }

void MobileMessageTool::SendMessage(const std::string& type, const std::string& msg) {
    const GameMain* gm = GameMain::instance;
    // Only these three requests raise the cover; Request_LeWanPay does not.
    const bool payRequest = type == Request_IAP || type == Request_Alipay || type == Request_WeChatPay;
    // Channel SDKs show their own pay screens; the store builds cover the game meanwhile.
    if (payRequest && gm && gm->platId != PlatDefine::Plat_QuDao && gm->platId != PlatDefine::Plat_RedovEda &&
        raisePayCover)
        raisePayCover();
    // No host activity: the request goes nowhere and no answer will come.
    if (g_bridge) g_bridge->Call(type, msg);
}

// An empty handler brings the built-in handling back, since CallFunc tests it before use.
void MobileMessageTool::SetHandler(Handler handler) { InstalledHandler() = std::move(handler); }

void MobileMessageTool::CallFunc(const std::string& code, const std::string& param) {
    // An installed handler takes every code, so none of the branches below run.
    if (auto& h = InstalledHandler()) return h(code, param);
    GameMain* gm = GameMain::instance;
    if (code == Response_GetNotchSize) {
        GetNotchSize(param);
    } else if (code == Response_OnPaySuccess) {
        Raise(GameEventTypeDefine::PaySuccess, param);
    } else if (code == Response_OnPayFail) {
        Raise(GameEventTypeDefine::PayFail, param);
    } else if (code == Response_OnQQLogin) {
        Raise(GameEventTypeDefine::OnQQLogin, param);
    } else if (code == Response_OnWeiXinLogin) {
        Raise(GameEventTypeDefine::OnWeixinLogin, param);
    } else if (code == Response_OnShareSuccess) {
        Raise(GameEventTypeDefine::ShareSuccess, param);
    } else if (code == Response_OnShareFail) {
        Raise(GameEventTypeDefine::ShareFail, param);
    } else if (code == Response_OnQQInstalled) {
        if (gm) gm->ifQQinstalled = ReadBool(param);
    } else if (code == Response_OnWeiXinInstalled) {
        if (gm) gm->ifWeiXinInstalled = ReadBool(param);
    } else if (code == Response_OnIAPError) {
        // Listeners hear of the failure before the dialog opens, and they hear it even when there
        // is no UI manager.
        Raise(GameEventTypeDefine::PayFail, param);
        if (IUIManager* ui = IUIManager::instance)
            ui->CreateConfirmPanel(kIAPErrorText + GameSettings::Instance().GetString("customerServiceQQ"), {}, {}, {},
                                   {}, "提示", "确认", "取消");
    } else if (code == Response_OnDeviceID) {
        if (gm) gm->imei = param;
        plat::Log::Info("IDFA:" + Masked(param));
    } else if (code == Response_OnGetCAID) {
        if (gm) gm->caid = param;
        plat::Log::Info("CAID:" + Masked(param));
    } else if (code == Response_OnGetOAID) {
        if (gm) gm->oaid = param;
        // Runs after oaid is stored, so the hook can read the id from GameMain.
        if (onAdvertisingId) onAdvertisingId();
        plat::Log::Info("OAID:" + Masked(param));
    } else if (code == Response_OnAndroidID) {
        if (gm) gm->androidID = param;
        plat::Log::Info("androidID:" + Masked(param));
    } else if (code == Response_OnChannelID) {
        if (gm) gm->channelId = param;
    } else if (code == Response_OnClientVer) {
        if (gm) gm->clientVer = param;
    } else if (code == Response_OnADTag) {
        if (gm) gm->adTag = param;
        plat::Log::Info("ADTag:" + param);
    } else if (code == Response_OnPlat) {
        if (param.empty() || !gm) return;
        int value = 0;
        const auto r = std::from_chars(param.data(), param.data() + param.size(), value);
        // The whole text must be one int. Otherwise the platform already set stays in force.
        if (r.ec != std::errc() || r.ptr != param.data() + param.size()) {
            plat::Log::Error("OnPlat: not a platform number: " + param);
            return;
        }
        gm->platId = PlatDefine(value);
        plat::Log::Info("OnPlat:" + param);
    } else if (code == Response_OnCheckPaymentQueue) {
        Raise(GameEventTypeDefine::CheckPaymentQueue, param);
    }
    // The attribution answers and any other code change nothing.
}

void MobileMessageTool::GetNotchSize(const std::string& param) {
    GameMain* gm = GameMain::instance;
    // Read first: once a height is stored, later reports no longer change it. If the stored text
    // is not a number, the report is not used instead and notchSize stays as it is.
    const std::string stored = localStorage::getItem(kNotchKey);
    if (!stored.empty()) {
        // A stored height (an earlier report or the player's slider) always wins.
        const auto h = ReadNumber(stored);
        if (!h) {
            plat::Log::Error("NotichHeight holds no number: " + stored);
            return;
        }
        if (gm) gm->notchSize = {0, float(*h), 0};
        return;
    }
    const auto pixels = ReadNumber(param);
    plat::Runtime* rt = plat::Runtime::Current();
    const int width = rt ? rt->input().screenWidth() : 0;
    // Without a runtime the width is 0, so this test also guards the division below.
    if (!pixels || width <= 0) {
        plat::Log::Error("Notch report ignored: height " + param + ", screen width " + std::to_string(width));
        return;
    }
    // Scales screen pixels to a UI 720 units wide: 90 pixels on a 1080-pixel screen become 60.
    const double h = *pixels * 720.0 / double(width);
    if (gm) gm->notchSize = {0, float(h), 0};
    // Without a preference store (the developer preview) the height holds for this run only.
    if (localStorage::folders()) localStorage::setItem(kNotchKey, DecimalText(h));
}

void MobileMessageTool::AddQQGroupKey(plat::Component* owner) {
    if (owner) owner->StartTask(GetText());
}

plat::Task MobileMessageTool::GetText() {
    const std::string base = packageUrl ? packageUrl() : std::string();
    // The number only keeps caches from answering.
    const int bust = plat::Random::Shared().Range(1, 9999999);
    auto request = plat::HttpClient::Instance().Get(base + "qqgroup.txt?a=" + std::to_string(bust));
    // Suspends the task until the request is done; Error and Body are read only after that.
    co_await plat::WaitFor(request);
    if (!request->Error().empty()) {
        plat::Log::Error("Group file not fetched: " + request->Error());
        co_return;
    }
    JoinQQGroup(request->Body());
}

bool MobileMessageTool::JoinQQGroup(const std::string& body) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        const size_t at = body.find("\r\n", from);
        lines.push_back(body.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 2;
    }
    if (lines.size() < 3) {
        // A cut-short file would join a wrong group: keep what we had.
        plat::Log::Error("Group file has " + std::to_string(lines.size()) + " lines, 3 needed");
        return false;
    }
    // Stored before the host check, so the pool gets the values on a desktop too, where no request
    // is sent.
    if (DataPool* pool = DataPool::instance) {
        pool->QQGroupKey = lines[0];
        pool->QQGroupNumber = lines[1];
        pool->QQGroupIOSKey = lines[2];
    }
    // Android gets the key alone, iOS the number and its own key joined by "|".
    if (OnAndroid()) SendMessage(Request_AddQQGroup, lines[0]);
    else if (OnIOS()) SendMessage(Request_AddQQGroup, lines[1] + "|" + lines[2]);
    return true;
}

std::string MobileMessageTool::PayText(const StaticServerListVo& server, std::string_view route,
                                       std::string_view orderText) {
    // Only the exact text "https" selects it; any other value falls back to http, so a mistyped
    // setting never ends up in the address.
    const std::string scheme = GameSettings::Instance().GetString("payScheme", "http") == "https" ? "https" : "http";
    return scheme + "://" + server.ip + ":" + std::to_string(server.payport) + "/" + std::string(route) + "|" +
           std::string(orderText);
}

std::string MobileMessageTool::Masked(std::string_view secret) {
    // Says openly that no id arrived, which a bare ellipsis would not show.
    if (secret.empty()) return "(none)";
    // Short texts show at most half: 12 characters keep the last 4, 6 keep 3, and a single one
    // keeps none.
    const size_t keep = secret.size() > 8 ? 4 : secret.size() / 2;
    return "…" + std::string(secret.substr(secret.size() - keep));
}
