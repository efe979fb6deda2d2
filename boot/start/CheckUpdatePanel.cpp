/*
 * Turns the platform, channel and settings of the running build into one native request that leads
 * the player to a store. `StoreRequest` makes the choice without side effects, and `BtnClick`
 * sends the result or logs that there is none. Addresses come from the settings, so a build is
 * pointed elsewhere without touching the branches.
 */
#include "boot/start/CheckUpdatePanel.h"

#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "platform/runtime/Log.h"

namespace {
using Request = std::pair<std::string, std::string>;

std::string Setting(const char* key) { return GameSettings::Instance().GetString(key); }

// A channel code of the build's settings; an unset code matches no channel.
bool IsChannel(const std::string& channelId, const char* constant) {
    // The constant is only the tail of a settings key: "HuaWei" reads "channel.HuaWei", and the
    // value found there is compared with the running channel id.
    const std::string code = Setting((std::string("channel.") + constant).c_str());
    return !code.empty() && code == channelId;
}

Request OpenUrl(const std::string& url) { return {MobileMessageTool::Request_OpenUrl, url}; }
} // namespace

void CheckUpdatePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOK", btnOK);
}

void CheckUpdatePanel::Start() { BindClick(btnOK.Get(), "BtnClick", &CheckUpdatePanel::BtnClick); }

std::optional<Request> CheckUpdatePanel::StoreRequest() {
    const GameMain* gm = GameMain::instance;
    if (!gm) return std::nullopt;
    const std::string& ch = gm->channelId;
    switch (gm->platId) {
    case PlatDefine::Plat_NONE:
        // Both targets travel in one text, with "|updateABCDEFG" as the separator, so the native
        // side has to split at exactly this string.
        return Request{MobileMessageTool::Request_OpenTapTap,
                       Setting("store.tapTapApp") + "|updateABCDEFG" + Setting("store.tapTapWeb")};
    case PlatDefine::Plat_IOS_Offical: return Request{MobileMessageTool::Request_JumpToStore, ""};
    case PlatDefine::Plat_HaoYouKuaiBao: return OpenUrl(Setting("store.haoYouKuaiBao"));
    case PlatDefine::Plat_LeWan: return OpenUrl(Setting("store.leWan"));
    // This platform covers several stores, so the channel id decides; an id that matches no
    // configured code yields no request.
    case PlatDefine::Plat_QuDao:
        if (IsChannel(ch, "HuaWei")) return OpenUrl(Setting("store.huaWei"));
        if (IsChannel(ch, "UC")) return Request{MobileMessageTool::Request_JumpAndroidStore, "cn.ninegame.gamemanager"};
        if (IsChannel(ch, "YingYongBao")) return OpenUrl(Setting("store.yingYongBao"));
        if (IsChannel(ch, "XiaoMi")) return OpenUrl(Setting("store.xiaoMi"));
        if (IsChannel(ch, "BiliBili")) return OpenUrl(Setting("store.biliBili"));
        if (IsChannel(ch, "HuYu")) return OpenUrl("");
        if (IsChannel(ch, "_4399")) return OpenUrl(Setting("store.4399"));
        return std::nullopt;
    case PlatDefine::Plat_RedovEda: {
        const std::string app = Setting("applicationIdentifier");
        // The emptiness test matters because two unset settings would otherwise compare equal and
        // pick this store.
        if (!app.empty() && app == Setting("appId.oppo"))
            return Request{MobileMessageTool::Request_JumpAndroidStore, "com.oppo.market"};
        if (!app.empty() && app == Setting("appId.vivo")) return OpenUrl(Setting("store.vivo"));
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

void CheckUpdatePanel::BtnClick(plat::GameObject*) {
    if (auto request = StoreRequest()) MobileMessageTool::SendMessage(request->first, request->second);
    else plat::Log::Info("CheckUpdatePanel: this build has no store to send the player to");
}
