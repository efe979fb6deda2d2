#pragma once
#include "account/sdk/StoreSDKManager.h"

// Tencent's store SDK: the sign-in names the way in ("Login" for QQ, "Loginwx" for WeChat)
// and the sign-out is the SDK's own.
class YSDKManager : public StoreSDKManager {
public:
    YSDKManager();
    ~YSDKManager() override;
    static YSDKManager* Instance;

    void Login(const std::string& customParams) override;
    void Logout(const std::string& customParams) override;
};
