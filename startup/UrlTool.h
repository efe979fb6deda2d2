#pragma once
#include <string>

#include "core/PlatDefine.h"

// The content server's addresses, all grown from one root and a build folder per platform.
// The root and the folders are settings of the build (res/settings.json: "cdnUrl" and
// "buildFolder.<platform id>", with "buildFolder.default" for the others).
class UrlTool {
public:
    // The content server's root, ending with "/"; read from the settings when empty.
    static std::string cdnUrl;

    static std::string GetPackageUrl();
    static std::string GetUpdateUrl();
    static std::string GetPrivareRuleUrl();

    static std::string Root();
    static std::string BuildFolderOf(PlatDefine platId);
    // The channel word of the privacy page on platform 6, from the channel codes (settings).
    static std::string ChannelWordOf(const std::string& channelId);
};
