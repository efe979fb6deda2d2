/*
 * Links the game to the RedovEda channel: sign-in, payment, real-name checks, role data and
 * reports of quests and rewards. Each operation builds a JSON text, or none, and sends it as one
 * bridge request, provided enable was set at construction. The user id and token held by the
 * object go into the payment and real-name texts, while SetData stores the role and server ids.
 * Rewards arrive as one packed string that ReportSuccessTip splits into separate currency and prop
 * reports.
 */
#include "account/sdk/RedovEdaSDKHelper.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "account/sdk/SdkCommon.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "platform/text/Utf.h"

RedovEdaSDKHelper* RedovEdaSDKHelper::Instance = nullptr;

namespace {
void Send(const char* request, const std::string& text) { MobileMessageTool::SendMessage(request, text); }

// Accepts a text only if all of it is a number: for "12x" stoll reads two characters out of three,
// so the result is false. Text that is no number or is too large throws, and that also becomes
// false. out may have been written even then, so use it only after true.
bool ReadInt(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// The balance reported with each currency reward; other reward types are props.
bool CurrencyBalance(int64_t type, int64_t& balance) {
    // False means "not a currency" to the caller, and a missing data pool gives the same answer,
    // so such entries take the prop path.
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    const RoleVo& r = pool->roleVo;
    switch (type) {
    case 1: balance = r.gold; return true;
    case 3: balance = r.rmb; return true;
    case 4: balance = r.rongyu; return true;
    case 10: balance = r.ronglian; return true;
    // Type 14 counts as a currency but is reported with a balance of 0 instead of a role field.
    case 14: balance = 0; return true;
    case 18: balance = r.jiban; return true;
    case 19: balance = r.xuejing; return true;
    case 26: balance = r.wujingbi; return true;
    case 30: balance = r.laxiangbi; return true;
    default: return false;
    }
}
} // namespace

RedovEdaSDKHelper::RedovEdaSDKHelper() {
    Instance = this;
    enable = SdkCommon::Plat() == int(PlatDefine::Plat_RedovEda) && MobileMessageTool::OnAndroid();
    // Both device ids are requested as soon as the helper exists. enable has to be set first,
    // since it decides whether they are asked for at all.
    if (enable) {
        Send(MobileMessageTool::Request_AndroidID, "");
        Send(MobileMessageTool::Request_GetDeviceID, "");
    }
}

RedovEdaSDKHelper::~RedovEdaSDKHelper() {
    // Guards a newer instance: only the object the pointer refers to may clear it.
    if (Instance == this) Instance = nullptr;
}

void RedovEdaSDKHelper::Login() {
    if (enable) Send(MobileMessageTool::Request_WeixinLogin, "");
}

void RedovEdaSDKHelper::Logout() {
    if (enable) Send(MobileMessageTool::Request_Logout, "");
}

void RedovEdaSDKHelper::Exit() {
    if (enable) Send(MobileMessageTool::Request_EXIT, "");
}

// Price is in fen when called from ChongZhiRoute: 6 yuan arrives as 600. BuyNum is fixed at 1, so
// Amount and Price carry the same value. The product name also serves as its description.
void RedovEdaSDKHelper::Pay(const std::string& ProductName, int ProductId, int Price, const std::string& NotifyUrl,
                            const std::string& ext, const std::string& RoleId, const std::string& ServerId) {
    if (!enable) return;
    nlohmann::ordered_json j;
    j["AutoPay"] = "1";
    j["ProductName"] = ProductName;
    j["ProductId"] = std::to_string(ProductId);
    j["ProductDesc"] = ProductName;
    j["Amount"] = std::to_string(Price);
    j["BuyNum"] = "1";
    j["Price"] = std::to_string(Price);
    j["NotifyUrl"] = NotifyUrl;
    j["CpExtra"] = ext;
    // The user id comes from this object, not from the caller, unlike the role and server ids next
    // to it.
    j["UserId"] = userId;
    j["RoleId"] = RoleId;
    j["ServerId"] = ServerId;
    Send(MobileMessageTool::Request_WeChatPay, j.dump());
}

// The length counts UTF-16 units, not bytes: six Chinese characters take 18 bytes in UTF-8 but
// count as 6 and stay. A name of 7 units or more is replaced whole by the placeholder, not
// shortened.
std::string RedovEdaSDKHelper::RoleJson(const std::string& roleId, const std::string& roleName,
                                        const std::string& level, const std::string& serverId,
                                        const std::string& serverName) {
    nlohmann::ordered_json j;
    j["RoleId"] = roleId;
    // The store shows at most six characters of a name.
    j["RoleName"] = plat::Utf::Utf16Length(roleName) < 7 ? roleName : std::string("新玩家");
    j["RoleLevel"] = level;
    j["ServerId"] = serverId;
    j["ServerName"] = serverName;
    return j.dump();
}

void RedovEdaSDKHelper::SetData(const std::string& roleId_, const std::string& roleName, const std::string& level,
                                const std::string& serverId_, const std::string& serverName) {
    if (!enable) return;
    // The ids are kept in the object before anything is sent. The parameters end in an underscore
    // because the fields have the same names.
    roleId = roleId_;
    serverId = serverId_;
    // Role data goes out under the LeWanCreateRole request, and the login report follows it with
    // the same ids and level.
    Send(MobileMessageTool::Request_LeWanCreateRole, RoleJson(roleId_, roleName, level, serverId_, serverName));
    ReportLogin(roleId_, serverId_, level);
}

// Shared by both real-name requests, which differ only in the request name.
std::string RedovEdaSDKHelper::UserJson() const {
    nlohmann::ordered_json j;
    j["userId"] = userId;
    j["token"] = token;
    return j.dump();
}

void RedovEdaSDKHelper::QueryRealName() {
    if (enable) Send(MobileMessageTool::Request_QueryRealName, UserJson());
}

void RedovEdaSDKHelper::RealNameVerify() {
    if (enable) Send(MobileMessageTool::Request_RealNameVerify, UserJson());
}

void RedovEdaSDKHelper::ReportQuest(const std::string& questId, const std::string& placeId,
                                    const std::string& placeType, const std::string& questStatus,
                                    const std::string& coinId, const std::string& coinAmount) {
    if (!enable) return;
    nlohmann::ordered_json j;
    // The task id is the two ids written together: quest "3" and place "12" give "312". Both also
    // go out separately below.
    j["TaskId"] = questId + placeId;
    j["TaskType"] = questId;
    j["PlaceId"] = placeId;
    j["PlaceType"] = placeType;
    j["TaskResult"] = questStatus;
    j["TaskCoinId"] = coinId;
    j["TaskCoinAmount"] = coinAmount;
    Send(MobileMessageTool::Request_ReportQuestRedovEda, j.dump());
}

// Unlike the payment text, the amount and the account type are JSON numbers here, not strings.
void RedovEdaSDKHelper::ReportPropTrade(const std::string& TradeType, const std::string& PropId, int64_t PropAmount) {
    if (!enable) return;
    nlohmann::ordered_json j;
    j["TradeType"] = TradeType;
    j["AccountType"] = 0;
    j["PropId"] = PropId;
    j["PropAmount"] = PropAmount;
    Send(MobileMessageTool::Request_ReportRedovEdaPropTrade, j.dump());
}

void RedovEdaSDKHelper::ReportCoinTrade(const std::string& TradeType, const std::string& coinId, int64_t CoinAmount,
                                        int64_t BalanceAmount) {
    if (!enable) return;
    nlohmann::ordered_json j;
    j["TradeType"] = TradeType;
    j["AccountType"] = 0;
    j["CoinId"] = coinId;
    j["CoinAmount"] = CoinAmount;
    // The balance is whatever the caller passes; this method does not read role data.
    j["BalanceAmount"] = BalanceAmount;
    Send(MobileMessageTool::Request_ReportRedovEdaCoinTrade, j.dump());
}

// Maps a request number to the label used in reward reports. The table is built once, on the first
// call, and different numbers may share a label, as 19 and 254 do. An unknown number gives an
// empty string, which ReportSuccessTip takes as "do not report".
std::string RedovEdaSDKHelper::TradeType(int requestId) {
    static const std::map<int, const char*> kTypes = {
        {3, "背包使用物品"}, {5, "主线"},     {6, "酒馆"},     {7, "JJC"},      {10, "世界boss"}, {12, "在线"},
        {16, "每日任务"},   {19, "成就"},     {22, "快速战斗"}, {29, "邮件"},     {32, "商店购买"}, {34, "提取羁绊"},
        {35, "首充"},       {38, "充值"},     {44, "小队任务"}, {45, "小队"},     {112, "合成管"},  {113, "炼制"},
        {238, "签到"},      {243, "每日副本"}, {244, "无尽"},   {247, "萌新福利"}, {254, "成就"},   {259, "特殊副本"},
        {260, "活动boss"},  {262, "探索"},     {263, "蜡像抽奖"}, {264, "蜡像副本"}, {265, "答题活动"}, {276, "转生"},
        {277, "迷宫"},
    };
    const auto it = kTypes.find(requestId);
    return it == kTypes.end() ? std::string() : it->second;
}

// Entries are separated by "#" and their fields by "|": type, item id, count. With request 22,
// "1|0|500#5|1001|2" sends a coin report of 500 for currency 1 with the role's present gold as
// balance, then a prop report of 2 for "5|1001".
void RedovEdaSDKHelper::ReportSuccessTip(const std::string& dropItem, int requestId) {
    if (!enable) return;
    const std::string tradeType = TradeType(requestId);
    if (tradeType.empty()) return;
    for (const std::string& entry : plat::Split(dropItem, "#")) {
        // Empty pieces, such as one after a trailing "#", are skipped without an error in the log.
        if (entry.empty()) continue;
        const std::vector<std::string> f = plat::Split(entry, "|");
        int64_t type = 0, itemId = 0, count = 0;
        // The size test must come first, since it keeps f[0] to f[2] in range. Fields after the
        // third are ignored, and a bad entry does not stop the ones after it.
        if (f.size() < 3 || !ReadInt(f[0], type) || !ReadInt(f[1], itemId) || !ReadInt(f[2], count)) {
            plat::Log::Error("Reward report: skipped a malformed entry: " + entry);
            continue;
        }
        int64_t balance = 0;
        // A currency is named by its type alone, so its item id must be a number but is not sent.
        // A prop needs both parts to be identified.
        if (CurrencyBalance(type, balance)) ReportCoinTrade(tradeType, std::to_string(type), count, balance);
        else ReportPropTrade(tradeType, std::to_string(type) + "|" + std::to_string(itemId), count);
    }
}
