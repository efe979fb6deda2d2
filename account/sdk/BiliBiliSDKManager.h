#pragma once
#include "account/sdk/StoreSDKManager.h"

// bilibili's store SDK: asks its own exit question.
class BiliBiliSDKManager : public StoreSDKManager {
public:
    BiliBiliSDKManager();
    ~BiliBiliSDKManager() override;
    static BiliBiliSDKManager* Instance;

    void Exit() override;
};
