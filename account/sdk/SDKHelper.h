#pragma once
#include <cstdint>
#include <string>

#include "account/sdk/AggregatorLibrary.h"
#include "account/sdk/SignInRetry.h"

class StoreSDKManager;

// The channel aggregator of the channel builds (platform 6 on Android). On the three store
// channels (Huawei, Tencent, bilibili) it hands each operation to that store's SDK; on any other
// channel it calls the aggregator's native library, naming the root object's answer entries.
// Off (every call does nothing) on other builds and where the library is absent.
class SDKHelper {
public:
    static constexpr const char* kReceiver = "GameMain";

    SDKHelper();
    ~SDKHelper();
    static SDKHelper* Instance;

    void Login(const std::string& customParams);
    void Logout(const std::string& customParams);
    void Exit();
    void SetLoginListener();
    void Pay(int32_t unitPrice, const std::string& unitName, int32_t count, const std::string& callBackInfo,
             const std::string& callBackUrl);
    void Charge(const std::string& itemName, int32_t unitPrice, int32_t count, const std::string& callBackInfo,
                const std::string& callBackUrl);
    void SetRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                     const std::string& zoneId, const std::string& zoneName);
    void SetData(const std::string& key, const std::string& rolename, const std::string& level,
                 const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                 const std::string& roleCTime, const std::string& roleLevelMTime);
    void Extend(const std::string& data);

    void OnSDKLoginResult(const std::string& result);
    void OnSDKPayResult(const std::string& result);
    void OnSDKExitResult(const std::string& result);
    void OnSDKChargeResult(const std::string& result);
    void OnSDKExtendResult(const std::string& result);

    // The role JSON of SetData; the store channels get "key" inside it.
    static std::string RoleJson(const std::string& key, const std::string& rolename, const std::string& level,
                                const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                                const std::string& roleCTime, const std::string& roleLevelMTime, bool withKey);

    bool enable = false;
    AggregatorLibrary* library = nullptr;
    AggregatorLibrary::Context currentActivityRawObject = 0;
    SignInRetry retry;

private:
    // The store SDK of the current channel, nullptr on an aggregator channel.
    static StoreSDKManager* Store();
};
