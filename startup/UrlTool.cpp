/*
 * Builds the content server's addresses by joining text from the settings with the platform,
 * package version and channel held by GameMain. Root supplies the common start, BuildFolderOf the
 * platform's part, and the public getters append the rest. Without a GameMain, platform Plat_NONE
 * and version 0 are used.
 */
#include "startup/UrlTool.h"

#include <utility>

#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/runtime/Log.h"

std::string UrlTool::cdnUrl;

namespace {
PlatDefine CurrentPlat() { return GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_NONE; }
} // namespace

std::string UrlTool::Root() {
    // The setting is read once and kept, slash included; while it is empty, each call reads it
    // again and logs the error.
    if (cdnUrl.empty()) cdnUrl = GameSettings::Instance().GetString("cdnUrl");
    if (cdnUrl.empty()) plat::Log::Error("cdnUrl setting missing: the content server cannot be reached");
    else if (cdnUrl.back() != '/') cdnUrl += '/';
    return cdnUrl;
}

std::string UrlTool::BuildFolderOf(PlatDefine platId) {
    GameSettings& settings = GameSettings::Instance();
    std::string folder = settings.GetString("buildFolder." + std::to_string(int(platId)));
    if (folder.empty()) folder = settings.GetString("buildFolder.default");
    return folder;
}

std::string UrlTool::GetPackageUrl() { return Root() + BuildFolderOf(CurrentPlat()); }

std::string UrlTool::GetUpdateUrl() {
    const int packageVersion = GameMain::instance ? GameMain::instance->packageVersion : 0;
    // No separator is put before the number, so the folder setting has to end with its own "/":
    // folder "a/" and version 12 give the root followed by "a/12/".
    return GetPackageUrl() + std::to_string(packageVersion) + "/";
}

std::string UrlTool::ChannelWordOf(const std::string& channelId) {
    // Store codes are settings; the two word-named channels are fixed.
    static const std::pair<const char*, const char*> kCoded[] = {
        {"YingYongBao", "YingYongBao"}, {"UC", "JiuYou"},     {"XiaoMi", "XiaoMi"},
        {"HuaWei", "HuaWei"},           {"_4399", "4399"},    {"BiliBili", "BiliBili"},
    };
    for (const auto& [constant, word] : kCoded) {
        const std::string code = GameSettings::Instance().GetString(std::string("channel.") + constant);
        // An unset code is skipped, otherwise an empty channel id would match it. An id that
        // matches nothing is returned unchanged.
        if (!code.empty() && code == channelId) return word;
    }
    if (channelId == "oppo") return "OPPO";
    if (channelId == "vivo") return "VIVO";
    return channelId;
}

std::string UrlTool::GetPrivareRuleUrl() {
    std::string word;
    switch (CurrentPlat()) {
    case PlatDefine::Plat_NONE: word = "TapTap"; break;
    case PlatDefine::Plat_IOS_Offical: word = "IOS"; break;
    case PlatDefine::Plat_QuDao: word = ChannelWordOf(GameMain::instance ? GameMain::instance->channelId : ""); break;
    // Other platforms leave the word empty and the address ends in "param1=".
    default: break;
    }
    return Root() + "privaterule/privareRule.html?param1=" + word;
}
