#pragma once
#include <string>

struct StaticChongZhiVo;
struct StaticServerListVo;

// The Norvel account and payment SDK of the channel builds (platform 6 on Android). Every
// operation is one bridge request; its answers come back through the root object's entries.
class NorvelSDKHelper {
public:
    NorvelSDKHelper();
    ~NorvelSDKHelper();
    static NorvelSDKHelper* Instance;

    void Login(const std::string& customParams);
    void ReLogin(const std::string& customParams);
    void Logout(const std::string& customParams);
    void Exit();
    void RealNameQuery();
    void Pay(const StaticChongZhiVo& staticShopVo, const StaticServerListVo& serverVo, const std::string& callBackInfo,
             const std::string& callBackUrl);
    void SetData(const std::string& key, const std::string& rolename, const std::string& level,
                 const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                 const std::string& roleCTime);

    void OnSDKLoginResult(const std::string& result);
    void OnSDKPayResult(const std::string& result);
    void OnSDKExitResult(const std::string& result);
    void OnSDKChargeResult(const std::string& result);
    void OnSDKExtendResult(const std::string& result);
    void OnSDKRealNameResult(const std::string& result);

    // The JSON texts sent.
    static std::string PayJson(const StaticChongZhiVo& staticShopVo, const StaticServerListVo& serverVo,
                               const std::string& callBackInfo, const std::string& callBackUrl);
    static std::string RoleJson(const std::string& key, const std::string& rolename, const std::string& level,
                                const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                                const std::string& roleCTime);
    // "qd", the server time in ms and six random digits.
    static std::string OrderId();

    bool enable = false;
};
