/*
 * Builds JSON reports about registration, role creation, login and payment and hands them to the
 * mobile bridge. Each report first asks CurrentForm whether this build reports and in which form;
 * None ends it with nothing sent. It then reads game and role data through a Facts object, fills
 * the JSON and passes it to Send. The switch and both channel numbers live in the one shared
 * instance, so enable must be set before a report can leave.
 */
#include "account/sdk/ADManager.h"

#include <nlohmann/json.hpp>

#include "account/sdk/SdkPayFacts.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticChongZhiPool.h"

ADManager& ADManager::Instance() {
    static ADManager instance;
    return instance;
}

// The switch and the game object are checked first, so the reads through gm below never meet null.
// Plat_Test shares the iOS form; the Android form needs both Plat_NONE and the partner's tag.
ADManager::Form ADManager::CurrentForm() const {
    const GameMain* gm = GameMain::instance;
    if (!enable || !gm) return Form::None;
    if (gm->platId == PlatDefine::Plat_IOS_Offical || gm->platId == PlatDefine::Plat_Test) return Form::IOS;
    if (gm->platId == PlatDefine::Plat_NONE && gm->adTag == kPartnerTag) return Form::Android;
    return Form::None;
}

void ADManager::Send(const char* request, const char* label, const nlohmann::ordered_json& json) const {
    // The account name is the player's: the log keeps its tail only.
    nlohmann::ordered_json logged = json;
    // The contains check matters: operator[] on a non-const object would insert a null entry, and
    // get<std::string> throws on null.
    if (logged.contains("accountName"))
        logged["accountName"] = MobileMessageTool::Masked(logged["accountName"].get<std::string>());
    plat::Log::Info(std::string(label) + logged.dump());
    MobileMessageTool::SendMessage(request, json.dump());
}

namespace {
// Borrowed pointers, read afresh for each report. A missing role or game object yields empty text
// or 0 instead of a crash, so the reports need no null checks for these fields.
struct Facts {
    const GameMain* gm = GameMain::instance;
    const RoleVo* role = DataPool::instance ? &DataPool::instance->roleVo : nullptr;
    std::string clientVer() const { return gm ? gm->clientVer : std::string(); }
    std::string roleName() const { return role ? role->roleName : std::string(); }
    std::string platUserId() const { return role ? role->platUserId : std::string(); }
    int level() const { return role ? role->level : 0; }
    std::string serverName() const { return gm ? gm->serverVo.serverName : std::string(); }
    std::string serverId() const { return std::to_string(gm ? gm->serverVo.serverId : 0); }
};

// A value that is a number in the Android form and its decimal text in the iOS form.
nlohmann::ordered_json Num(bool android, int64_t v) {
    // Both branches are wrapped as ordered_json because a number and a string share no common type
    // for the conditional operator.
    return android ? nlohmann::ordered_json(v) : nlohmann::ordered_json(std::to_string(v));
}
} // namespace

void ADManager::ReportRegister() {
    const Form form = CurrentForm();
    if (form == Form::None) return;
    const Facts f;
    const int channel = form == Form::IOS ? iosChannelId : androidChannelId;
    nlohmann::ordered_json j;
    // The channel number goes straight before the login name with no separator: 210009 and "abc"
    // give "210009abc".
    j["accountName"] = std::to_string(channel) + (f.gm ? f.gm->loginName : std::string());
    j["clientVer"] = f.clientVer();
    Send(MobileMessageTool::Request_ADRegister, "Request_ADRegister:", j);
}

void ADManager::ReportCreateRole() {
    const Form form = CurrentForm();
    if (form == Form::None) return;
    const Facts f;
    const int channel = form == Form::IOS ? iosChannelId : androidChannelId;
    nlohmann::ordered_json j;
    j["accountName"] = std::to_string(channel) + (f.gm ? f.gm->loginName : std::string());
    j["roleName"] = f.roleName();
    // The roleId key carries the platform user id, not the role's own roleId.
    j["roleId"] = f.platUserId();
    j["serverName"] = f.serverName();
    j["serverId"] = f.serverId();
    j["clientVer"] = f.clientVer();
    Send(MobileMessageTool::Request_ADCreateRole, "Request_ADCreateRole:", j);
}

void ADManager::ReportLogin(int loginMode, int loginType) {
    const Form form = CurrentForm();
    if (form == Form::None) return;
    const bool android = form == Form::Android;
    const Facts f;
    const int channel = android ? androidChannelId : iosChannelId;
    // A role whose name still equals its id counts as a new account. Without role data this is
    // false, which is reported as 2.
    const bool newAccount = f.role && f.role->roleName == f.role->roleId;
    nlohmann::ordered_json j;
    j["accountName"] = std::to_string(channel) + (f.gm ? f.gm->loginName : std::string());
    j["loginMode"] = Num(android, loginMode);
    j["loginType"] = Num(android, loginType);
    j["newAccount"] = Num(android, newAccount ? 1 : 2);
    // Flags here use 1 for yes and 2 for no, so an Rmb() of 0 gives 2.
    j["creditAccount"] = Num(android, SdkPayFacts::Rmb() > 0 ? 1 : 2);
    j["roleName"] = f.roleName();
    j["roleId"] = f.platUserId();
    j["roleLevel"] = Num(android, f.level());
    j["serverName"] = f.serverName();
    j["serverId"] = f.serverId();
    j["clientVer"] = f.clientVer();
    Send(MobileMessageTool::Request_ADLogin, "Request_ADLogin:", j);
}

void ADManager::ReportPay(int moneyType, const std::string& orderId, const std::string& payChannel,
                          const StaticChongZhiVo& vo) {
    const Form form = CurrentForm();
    if (form == Form::None) return;
    const bool android = form == Form::Android;
    const Facts f;
    const int channel = android ? androidChannelId : iosChannelId;
    nlohmann::ordered_json j;
    j["accountName"] = std::to_string(channel) + (f.gm ? f.gm->loginName : std::string());
    j["type"] = Num(android, 1);
    j["moneyType"] = Num(android, moneyType);
    j["orderId"] = orderId;
    j["payChannel"] = payChannel;
    j["roleName"] = f.roleName();
    j["roleId"] = f.platUserId();
    j["roleLevel"] = Num(android, f.level());
    j["serverName"] = f.serverName();
    j["serverId"] = f.serverId();
    // The decimals are fixed text: a whole price of 6 becomes "6.00".
    j["price"] = std::to_string(vo.rmb) + ".00";
    j["productId"] = std::to_string(vo.id);
    // These three keys exist only in the Android form. They are texts there too, unlike moneyType
    // above, and since ordered_json keeps insertion order they come before clientVer.
    if (android) {
        j["productType"] = std::to_string(moneyType);
        j["productName"] = vo.desc;
        j["count"] = "1";
    }
    j["clientVer"] = f.clientVer();
    Send(MobileMessageTool::Request_ADPay, "Request_ADPay:", j);
}
