#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/Task.h"

struct StaticServerListVo;

namespace plat {
class Component;
class NativeBridge;
} // namespace plat

// The game's side of the phone's native layer: named requests out, "code%%param" answers in.
// Senders always use the request fields below, never a literal, because each build's host
// gives the same names the meaning of the SDK it carries.
class MobileMessageTool {
public:
    // Requests, in the order of the native layer's table.
    static constexpr const char* Request_ShareQQ = "shareQQ";
    static constexpr const char* Request_ShareQzone = "shareQzone";
    static constexpr const char* Request_ShareTimeLine = "shareTimeLine";
    static constexpr const char* Request_ShareMsg = "shareMsg";
    static constexpr const char* Request_AddQQGroup = "addQQGroup";
    static constexpr const char* Request_WeChatPay = "WeChatPay";
    static constexpr const char* Request_Alipay = "Alipay";
    static constexpr const char* Request_QQLogin = "QQLogin";
    static constexpr const char* Request_WeixinLogin = "WeixinLogin";
    static constexpr const char* Request_GetNotchSize = "GetNotchSize";
    static constexpr const char* Request_GetQQInstalled = "GetQQInstalled";
    static constexpr const char* Request_GetWeiXinInstalled = "GetWeiXinInstalled";
    static constexpr const char* Request_IAP = "IAP";
    static constexpr const char* Request_OpenUrl = "OpenUrl";
    static constexpr const char* Request_OpenTapTap = "OpenTapTap";
    static constexpr const char* Request_IOSComment = "IOSComment";
    static constexpr const char* Request_JumpToStore = "JumpToStore";
    static constexpr const char* Request_GetDeviceID = "getDeviceID";
    static constexpr const char* Request_GetCAID = "getCAID";
    static constexpr const char* Request_AndroidID = "getAndroidID";
    static constexpr const char* Request_GetChannelID = "getChannelID";
    static constexpr const char* Request_JumpAndroidStore = "JumpAndroidStore";
    static constexpr const char* Request_LeWanCreateRole = "LeWanCreateRole";
    static constexpr const char* Request_LeWanPay = "LeWanPay";
    static constexpr const char* Request_EXIT = "EXIT";
    static constexpr const char* Request_Logout = "Logout";
    static constexpr const char* Request_ReportQuestRedovEda = "ReportQuestRedovEda";
    static constexpr const char* Request_ReportRedovEdaCoinTrade = "ReportRedovEdaCoinTrade";
    static constexpr const char* Request_ReportRedovEdaPropTrade = "ReportRedovEdaPropTrade";
    static constexpr const char* Request_QueryRealName = "QueryRealName";
    static constexpr const char* Request_RealNameVerify = "RealNameVerify";
    static constexpr const char* Request_SetData = "SetData";
    static constexpr const char* Request_GetOAID = "getOAID";
    static constexpr const char* Request_ADRegister = "ADRegister";
    static constexpr const char* Request_ADCreateRole = "ADCreateRole";
    static constexpr const char* Request_ADLogin = "ADLogin";
    static constexpr const char* Request_ADLogout = "ADLogout";
    static constexpr const char* Request_ADSetServer = "ADSetServer";
    static constexpr const char* Request_ADPay = "ADPay";
    static constexpr const char* Request_GetClientVer = "GetClientVer";
    static constexpr const char* Request_CheckPaymentQueue = "CheckPaymentQueue";
    static constexpr const char* Request_FinishPayment = "FinishPayment";
    static constexpr const char* Request_ScreenShoot = "ScreenShoot";
    static constexpr const char* Request_InitSDK = "InitSDK";

    // Codes of the general callback.
    static constexpr const char* Response_GetNotchSize = "OnGetNotchSize";
    static constexpr const char* Response_OnPaySuccess = "OnPaySuccess";
    static constexpr const char* Response_OnPayFail = "OnPayFail";
    static constexpr const char* Response_OnQQLogin = "OnQQLogin";
    static constexpr const char* Response_OnWeiXinLogin = "OnWeiXinLogin";
    static constexpr const char* Response_OnShareSuccess = "OnShareSuccess";
    static constexpr const char* Response_OnShareFail = "OnShareFail";
    static constexpr const char* Response_OnQQInstalled = "OnQQInstalled";
    static constexpr const char* Response_OnWeiXinInstalled = "OnWeiXinInstalled";
    static constexpr const char* Response_OnIAPError = "OnIAPError";
    static constexpr const char* Response_OnDeviceID = "OnDeviceID";
    static constexpr const char* Response_OnGetCAID = "OnGetCAID";
    static constexpr const char* Response_OnGetOAID = "OnGetOAID";
    static constexpr const char* Response_OnAndroidID = "OnAndroidID";
    static constexpr const char* Response_OnChannelID = "OnChannelID";
    static constexpr const char* Response_ADRegister = "OnADRegister";
    static constexpr const char* Response_ADCreateRole = "OnADCreateRole";
    static constexpr const char* Response_ADLogin = "OnADLogin";
    static constexpr const char* Response_ADPay = "OnADPay";
    static constexpr const char* Response_OnClientVer = "OnClientVer";
    static constexpr const char* Response_OnADTag = "OnAdTag";
    static constexpr const char* Response_OnPlat = "OnPlat";
    static constexpr const char* Response_OnCheckPaymentQueue = "OnCheckPaymentQueue";

    // The preference that holds the notch height in UI units (the settings slider writes it too).
    static constexpr const char* kNotchKey = "NotichHeight";

    // Which phone system hosts the game. The desktop has neither, so the SDK wrappers that need
    // an Android or iOS native layer stay off there.
    enum class HostOs { None, Android, IOS };
    static HostOs hostOs;
    static bool OnAndroid() { return hostOs == HostOs::Android; }
    static bool OnIOS() { return hostOs == HostOs::IOS; }

    // What higher layers supply (an empty slot does nothing): the main panel's pay cover, the
    // attribution start on the advertising id, and the content server's package address.
    static std::function<void()> raisePayCover;
    static std::function<void()> onAdvertisingId;
    static std::function<std::string()> packageUrl;

    using Handler = std::function<void(const std::string& code, const std::string& param)>;

    // The host's bridge (nullptr: requests are dropped).
    static void SetBridge(plat::NativeBridge* bridge);
    static void SendMessage(const std::string& type, const std::string& msg);

    // Replaces the built-in handling of the general callback (tests observe the split with it).
    static void SetHandler(Handler handler);
    static void CallFunc(const std::string& code, const std::string& param);
    static void GetNotchSize(const std::string& param);

    // The community-group join, run as a task of `owner` (it ends with the owner).
    static void AddQQGroupKey(plat::Component* owner);
    static plat::Task GetText();
    // Sends the join request for the downloaded group file; false when it has fewer than three lines.
    static bool JoinQQGroup(const std::string& body);

    // The text of a store payment ("IAP" "ziji", "WeChatPay" "wx", "Alipay" "zfb"): the game
    // server's pay address, "/", the route, "|", the order text. The scheme is the build's
    // setting "payScheme" (http unless it says https).
    static std::string PayText(const StaticServerListVo& server, std::string_view route, std::string_view orderText);

    // A device id, token or user id for a log line: its last four characters at most.
    static std::string Masked(std::string_view secret);
};
