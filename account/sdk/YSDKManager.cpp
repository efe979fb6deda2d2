/*
 * Passes sign-in and sign-out to the native side as bridge messages; the sign-in parameter travels
 * unchanged.
 */
#include "account/sdk/YSDKManager.h"

#include "core/MobileMessageTool.h"

YSDKManager* YSDKManager::Instance = nullptr;

// The newest object takes over the shared pointer.
YSDKManager::YSDKManager() { Instance = this; }

YSDKManager::~YSDKManager() {
    if (Instance == this) Instance = nullptr;
}

void YSDKManager::Login(const std::string& customParams) {
    MobileMessageTool::SendMessage(MobileMessageTool::Request_QQLogin, customParams);
}

void YSDKManager::Logout(const std::string&) { MobileMessageTool::SendMessage(MobileMessageTool::Request_Logout, ""); }
