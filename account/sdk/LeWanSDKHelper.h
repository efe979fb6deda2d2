#pragma once
#include <string>

// The LeWan channel SDK (platform 7 on Android): sign-in, pay and role data as bridge requests
// with "|"-joined texts; its answers arrive at the root object's entries.
class LeWanSDKHelper {
public:
    LeWanSDKHelper();
    ~LeWanSDKHelper();
    static LeWanSDKHelper* Instance;

    void Login();
    // ext: the order text; price in fen; id: the product id; name: the product's description.
    void Pay(const std::string& ext, int price, int id, const std::string& name);
    void SetData(const std::string& type, const std::string& serverId, const std::string& serverName,
                 const std::string& roleId, const std::string& roleName, int level);

    void OnSDKLoginResult(const std::string& result);
    void OnSDKPayResult(const std::string& result);
    void OnSDKExitResult(const std::string& result);
    void OnSDKChargeResult(const std::string& result);
    void OnSDKExtendResult(const std::string& result);

    static std::string PayText(const std::string& ext, int price, int id, const std::string& name);
    // "LeWan_", the server time in ms and a random number below 999999.
    static std::string OrderId();

    bool enable = false;
};
