#pragma once
#include "platform/device/NativeBridge.h"

#include <string>
#include <string_view>

namespace plat {

class UrlOpener;

// What a desktop reports where a phone would ask its hardware and SDKs.
struct DesktopDeviceFacts {
    std::string notchPixels = "0";  // no screen cut-out
    bool qqInstalled = false;
    bool weiXinInstalled = false;
    std::string deviceId = "desktop-device";
    std::string caid = "desktop-caid";
    std::string oaid = "desktop-oaid";
    std::string androidId = "desktop-android-id";
    std::string channelId = "0";
    std::string clientVer = "1.0.0";
};

// The native layer on the desktop: answers the game's device questions with desktop values,
// as "code%%param" texts to the root object's general callback (later, between frames, as a
// phone does), passes web addresses to the URL opener, fails shares and store payments as a
// phone without those apps does, and logs every other request it cannot serve (sign-in and
// store SDKs do not exist here). Only the request name is logged: texts may hold tokens.
class DesktopNativeHost : public NativeBridge {
public:
    explicit DesktopNativeHost(UrlOpener& urls, DesktopDeviceFacts facts = {},
                               std::string rootObject = "GameMain",
                               std::string messageMethod = "GetMobileMessage");

    void Call(std::string_view requestName, std::string_view text) override;
    // Appends each store payment request ("IAP", "WeChatPay", "Alipay"), its name, a tab and its
    // text, as one line to this file, so that a run without a store shows what it would have
    // paid; the log keeps only the name (the text holds the player's account id).
    void RecordPaymentsTo(std::string path) { paymentRecord_ = std::move(path); }

private:
    void Answer(std::string_view code, std::string_view param) const;

    UrlOpener& urls_;
    DesktopDeviceFacts facts_;
    std::string rootObject_;
    std::string messageMethod_;
    std::string paymentRecord_;
};

} // namespace plat
