#pragma once
#include <cstdint>
#include <string>

// The store SDKs the channel aggregator routes to on their channels (Huawei, Tencent,
// bilibili). They are reached only through the aggregator, which is itself active only on its
// own builds, so their operations always act. The Huawei forms are the defaults.
class StoreSDKManager {
public:
    virtual ~StoreSDKManager() = default;

    virtual void Login(const std::string& customParams);
    // Huawei's SDK has no sign-out of its own: the game treats it as done at once.
    virtual void Logout(const std::string& customParams);
    virtual void Exit();
    void Pay(int32_t unitPrice, const std::string& unitName, int32_t count, const std::string& callBackInfo,
             const std::string& callBackUrl);
    void SetData(const std::string& json);
    void QueryRealName();
    void RealNameVerify();

    // The store pay JSON.
    static std::string PayJson(int32_t unitPrice, const std::string& unitName, int32_t count,
                               const std::string& callBackInfo, const std::string& callBackUrl);

    bool enable = false; // not consulted: the aggregator decides
};
