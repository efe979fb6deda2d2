/*
 * Tracks the current manager in a static pointer and forwards exit to the mobile bridge.
 */
#include "account/sdk/BiliBiliSDKManager.h"

#include "core/MobileMessageTool.h"

BiliBiliSDKManager* BiliBiliSDKManager::Instance = nullptr;

BiliBiliSDKManager::BiliBiliSDKManager() { Instance = this; }

BiliBiliSDKManager::~BiliBiliSDKManager() {
    // Leaves a newer manager's pointer alone.
    if (Instance == this) Instance = nullptr;
}

void BiliBiliSDKManager::Exit() { MobileMessageTool::SendMessage(MobileMessageTool::Request_EXIT, ""); }
