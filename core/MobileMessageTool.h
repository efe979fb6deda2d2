#pragma once
#include <functional>
#include <string>

namespace plat {
class NativeBridge;
}

// The game's side of the phone's native layer: named requests out, "code%%param" answers in.
// Minimal for now: the account work fills CallFunc with the device facts, notch and events.
class MobileMessageTool {
public:
    static constexpr const char* Request_GetNotchSize = "GetNotchSize";
    static constexpr const char* Request_GetQQInstalled = "GetQQInstalled";
    static constexpr const char* Request_GetWeiXinInstalled = "GetWeiXinInstalled";
    static constexpr const char* Request_GetDeviceID = "getDeviceID";
    static constexpr const char* Request_GetCAID = "getCAID";
    static constexpr const char* Request_GetChannelID = "getChannelID";
    static constexpr const char* Request_InitSDK = "InitSDK";
    static constexpr const char* Request_GetOAID = "getOAID";
    static constexpr const char* Request_OpenUrl = "OpenUrl";
    static constexpr const char* Request_OpenTapTap = "OpenTapTap";
    static constexpr const char* Request_JumpToStore = "JumpToStore";
    static constexpr const char* Request_JumpAndroidStore = "JumpAndroidStore";

    using Handler = std::function<void(const std::string& code, const std::string& param)>;

    // The host's bridge (nullptr: requests are logged and dropped).
    static void SetBridge(plat::NativeBridge* bridge);
    static void SendMessage(const std::string& request, const std::string& message);

    static void SetHandler(Handler handler);
    static void CallFunc(const std::string& code, const std::string& param);
};
