/*
 * Serves the game's native requests on a desktop by matching the request name against a fixed
 * list. Device questions are answered from the facts given at construction, and each answer goes
 * through Answer, which queues it for later delivery. Web addresses go to the URL opener, while
 * InitSDK and unknown names are only logged.
 */
#include "platform/device/DesktopNativeHost.h"

#include "platform/device/UrlOpener.h"
#include "platform/runtime/Log.h"

#include <fstream>

namespace plat {

DesktopNativeHost::DesktopNativeHost(UrlOpener& urls, DesktopDeviceFacts facts, std::string rootObject,
                                     std::string messageMethod)
    : urls_(urls), facts_(std::move(facts)), rootObject_(std::move(rootObject)),
      messageMethod_(std::move(messageMethod)) {}

// With the default names and facts, GetQQInstalled sends "OnQQInstalled%%false" to
// GetMobileMessage on GameMain. An empty param still leaves the "%%" in place.
void DesktopNativeHost::Answer(std::string_view code, std::string_view param) const {
    DeliverLater({rootObject_, messageMethod_, std::string(code) + "%%" + std::string(param)});
}

// Names are compared exactly, including case, and the first match ends the call.
void DesktopNativeHost::Call(std::string_view name, std::string_view text) {
    if (name == "GetNotchSize") return Answer("OnGetNotchSize", facts_.notchPixels);
    if (name == "GetQQInstalled") return Answer("OnQQInstalled", facts_.qqInstalled ? "true" : "false");
    if (name == "GetWeiXinInstalled")
        return Answer("OnWeiXinInstalled", facts_.weiXinInstalled ? "true" : "false");
    if (name == "getDeviceID") return Answer("OnDeviceID", facts_.deviceId);
    if (name == "getCAID") return Answer("OnGetCAID", facts_.caid);
    if (name == "getOAID") return Answer("OnGetOAID", facts_.oaid);
    if (name == "getAndroidID") return Answer("OnAndroidID", facts_.androidId);
    if (name == "getChannelID") return Answer("OnChannelID", facts_.channelId);
    if (name == "GetClientVer") return Answer("OnClientVer", facts_.clientVer);
    if (name == "CheckPaymentQueue") return Answer("OnCheckPaymentQueue", "");  // no unfinished order
    if (name == "OpenUrl") return urls_.Open(text);
    // A phone without the share apps or a store's pay screen: the attempt fails at once.
    if (name == "shareQQ" || name == "shareQzone" || name == "shareTimeLine" || name == "shareMsg")
        return Answer("OnShareFail", "");
    if (name == "IAP" || name == "Alipay" || name == "WeChatPay") {
        Log::Info("Native request " + std::string(name) + ": no store here, the payment fails");
        // An empty path, the initial state, means that no record is kept.
        if (!paymentRecord_.empty()) {
            // Opened in append mode for each request, so earlier lines stay, and closed before the
            // failure answer is queued.
            std::ofstream out(paymentRecord_, std::ios::binary | std::ios::app);
            out << name << '\t' << text << '\n';
            // Catches a failed open as well as a failed write; either way the game still gets
            // OnPayFail.
            if (!out) Log::Error("Native request " + std::string(name) + ": the payment record could not be written");
        }
        return Answer("OnPayFail", "");
    }
    if (name == "InitSDK") return Log::Info("Native request InitSDK: nothing to start on the desktop");
    Log::Info("Native request " + std::string(name) + " has no desktop answer");
}

} // namespace plat
