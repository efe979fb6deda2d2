/*
 * Keeps a static pointer to the current manager, cleared on destruction.
 */
#include "account/sdk/HuaWeiSDKManager.h"

HuaWeiSDKManager* HuaWeiSDKManager::Instance = nullptr;

HuaWeiSDKManager::HuaWeiSDKManager() { Instance = this; }

HuaWeiSDKManager::~HuaWeiSDKManager() {
    if (Instance == this) Instance = nullptr;
}
