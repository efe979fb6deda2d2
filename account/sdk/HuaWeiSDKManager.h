#pragma once
#include "account/sdk/StoreSDKManager.h"

// Huawei's store SDK: the default forms of every operation.
class HuaWeiSDKManager : public StoreSDKManager {
public:
    HuaWeiSDKManager();
    ~HuaWeiSDKManager() override;
    static HuaWeiSDKManager* Instance;
};
