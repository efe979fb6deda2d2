#pragma once
#include <cstdint>
#include <string>

#include "account/sdk/SignInRetry.h"

// The RedovEda SDK of the OPPO and vivo store builds (platform 8 on Android): sign-in, pay,
// role data, real-name checks and the trade and quest reports. Its answers reach
// TpfSdk_callback, which fills the user id, token and store channel here.
class RedovEdaSDKHelper {
public:
    RedovEdaSDKHelper();
    ~RedovEdaSDKHelper();
    static RedovEdaSDKHelper* Instance;

    void Login();
    void Logout();
    void Exit();
    void Pay(const std::string& ProductName, int ProductId, int Price, const std::string& NotifyUrl,
             const std::string& ext, const std::string& RoleId, const std::string& ServerId);
    void SetData(const std::string& roleId, const std::string& roleName, const std::string& level,
                 const std::string& serverId, const std::string& serverName);
    void QueryRealName();
    void RealNameVerify();

    // Reports.
    void ReportQuest(const std::string& questId, const std::string& placeId, const std::string& placeType,
                     const std::string& questStatus, const std::string& coinId, const std::string& coinAmount);
    void ReportPropTrade(const std::string& TradeType, const std::string& PropId, int64_t PropAmount);
    void ReportCoinTrade(const std::string& TradeType, const std::string& coinId, int64_t CoinAmount,
                         int64_t BalanceAmount);
    // The rewards of one result message, as coin trades (currencies) and prop trades (the rest).
    void ReportSuccessTip(const std::string& dropItem, int requestId);
    // Hooks for an analytics SDK; they send nothing.
    void ReportRegister(const std::string&, const std::string&) {}
    void ReportLogin(const std::string&, const std::string&, const std::string&) {}
    void ReportAddOrder(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&) {}
    void ReportFinishOrder(const std::string&) {}

    // The trade type of a request id; empty for requests that are not reported.
    static std::string TradeType(int requestId);
    static std::string RoleJson(const std::string& roleId, const std::string& roleName, const std::string& level,
                                const std::string& serverId, const std::string& serverName);

    bool enable = false;
    std::string userId, token, channelId, roleId, serverId;
    std::string lastBattleLog, lastBattleLogParam1, lastBattleLogParam2, lastBattleLogParam3, lastBattleLogParam4;
    std::string tokenL, id;
    SignInRetry retry; // of the SDK's "try again" answer (code 7)

private:
    std::string UserJson() const;
};
