/*
 * Takes an account from the typed name and password to the link with the game server. StartSignIn
 * stores the account in DataPool and builds the address, SendPkt awaits the reply, and OnSignedIn
 * or OnRegistered takes over. A quick sign-in then passes the deletion check and the real-name
 * gate before LinkServer, a normal one opens the next panel, and a registration links directly.
 * The steps share their data through GameMain and DataPool's configVo, which Login::SaveConfig
 * stores. The manager also shows the server-state notice, starts channel sign-ins and records
 * which servers an account has played on.
 */
#include "account/login/LoginManager.h"

#include <nlohmann/json.hpp>

#include "account/login/AccountCommand.h"
#include "account/login/Login.h"
#include "account/login/LoginReply.h"
#include "account/login/NewLoginPanel.h"
#include "account/login/RealNameGate.h"
#include "account/login/ServerStatePanel.h"
#include "account/login/StaticServerListPool.h"
#include "account/realname/FangChenMiHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MyDateTime.h"
#include "account/sdk/ADManager.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/SDKManager.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/json/JsonGet.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "startup/UrlTool.h"

LoginManager* LoginManager::loginInstance = nullptr;
// Makes CallSDKLogin ask the Plat_QuDao wrapper for "ReLogin" instead of "Login".
bool LoginManager::ReLogin = false;
std::shared_ptr<StaticServerListPool> LoginManager::staticServerListPool;

namespace {
constexpr const char* kMyServer = "myServer1";

std::string ServiceContact() { return GameSettings::Instance().GetString("customerServiceQQ"); }
} // namespace

LoginManager::LoginManager() = default;
LoginManager::~LoginManager() {
    // Another manager may already have taken the slot, so it is cleared only while it still points
    // here.
    if (loginInstance == this) loginInstance = nullptr;
}

void LoginManager::StartUIManager() {
    UIManager::StartUIManager();
    loginInstance = this;
    CheckServerState();
}

void LoginManager::Start() {
    AddSuccessTipListener();
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::CallSDKLogin,
                                           CallBackFunctionWithObject(this, &LoginManager::CallSDKLogin));
        // Remembers that the listener was really added: EventCenter may be absent at this point,
        // and OnDestroyManager removes only what was registered.
        listening_ = true;
    }
}

void LoginManager::OnDestroyManager() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::CallSDKLogin,
                                              CallBackFunctionWithObject(this, &LoginManager::CallSDKLogin));
    listening_ = false;
    // A link asked for less than 0.1 s ago may still be waiting; without this the timer could call
    // a manager that is gone.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &LoginManager::DoLink));
    if (loginInstance == this) loginInstance = nullptr;
}

std::string LoginManager::GetLoginUrl() {
    const GameMain* gm = GameMain::instance;
    // Evaluated on each call, so a change of the review flag applies from the next request on. The
    // test platform uses the review address as well.
    const bool review = gm && (gm->inReview || gm->platId == PlatDefine::Plat_Test);
    return GameSettings::Instance().GetString(review ? "loginUrlReview" : "loginUrl",
                                              review ? "http://127.0.0.1:50002" : "http://127.0.0.1:20002");
}

bool LoginManager::IsOpenIdName(const std::string& name) {
    // The marks are looked for anywhere in the name, not just at its start.
    return name.find("qqopenid_") != std::string::npos || name.find("weixinopenid_") != std::string::npos;
}

bool LoginManager::ShowBanDialog(const std::string& state) {
    std::string text;
    if (state == "fenghao") text = "亲你好，该账号已被封禁，若您被误封，请联系客服QQ";
    else if (state == "youkeerror") text = "亲你好，该账号属于异常账号，已于2021.3.2封禁，若您被误封，请联系客服QQ";
    else return false;
    // The result is true for a banned state even when there is no UIManager to show the dialog, so
    // SendPkt does not add its wrong-password tip.
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel(text + ServiceContact() + "反馈处理！", {}, {}, {}, {}, "提示", "确认",
                                                "取消");
    return true;
}

// ---- Server-state notice ------------------------------------------------------------------

std::string LoginManager::NoticeText(const std::string& body) {
    // The first line is a switch and the rest is the notice: "1\r\nA\r\nB" gives "A\nB\n", while
    // "0\r\nA" gives nothing. Only "\r\n" separates lines, so a body with bare "\n" is a single
    // piece and gives nothing.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = body.find("\r\n", start);
        pieces.push_back(body.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 2;
    }
    // Any first line that contains the digit 1 turns the notice on, "10" included.
    if (pieces.size() < 2 || pieces[0].find('1') == std::string::npos) return {};
    std::string text;
    for (size_t i = 1; i < pieces.size(); ++i) text += pieces[i] + "\n";
    return text;
}

void LoginManager::CheckServerState() {
    const GameMain* gm = GameMain::instance;
    if (gm && gm->inReview) return;
    // The number only keeps caches from answering.
    const int bust = plat::Random::Shared().Range(0, 9999999);
    StartTask(SendServerStatePkt(UrlTool::GetPackageUrl() + "config.txt?a=" + std::to_string(bust)));
}

// The address is taken by value because the coroutine goes on after its caller has returned, when
// a reference could dangle.
plat::Task LoginManager::SendServerStatePkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(std::move(url));
    co_await plat::WaitFor(request);
    // Status 0 is no failure by itself; an error text or a status outside 200 to 299 is. A 404
    // without error text shows "HTTP 404".
    if (!request->Error().empty() || (request->Status() != 0 && (request->Status() < 200 || request->Status() >= 300))) {
        CreateTipsPanel(request->Error().empty() ? "HTTP " + std::to_string(request->Status()) : request->Error());
        co_return;
    }
    const std::string text = NoticeText(request->Body());
    // A notice that is switched off is the normal case and passes without a message.
    if (text.empty()) co_return;
    if (plat::GameObject* go = Create(PANEL_ID::ServerStatePanel))
        if (auto* panel = go->GetComponent<ServerStatePanel>()) panel->Create(text);
}

// ---- Channel sign-in -----------------------------------------------------------------------

void LoginManager::CallSDKLogin(const EventParam&) {
    const GameMain* gm = GameMain::instance;
    if (!gm) return;
    SDKManager* sdk = SDKManager::Instance();
    switch (gm->platId) {
    case PlatDefine::Plat_QuDao:
        if (sdk) sdk->NorvelSDKHelper(ReLogin ? "ReLogin" : "Login", "Login");
        break;
    case PlatDefine::Plat_LeWan:
        if (sdk) sdk->LeWanSDKHelper("Login", "");
        break;
    case PlatDefine::Plat_RedovEda:
        if (RedovEdaSDKHelper* redovEda = RedovEdaSDKHelper::Instance) redovEda->Login();
        break;
    default:
        // Leaves the method and not just the switch: the panel below is put into channel mode only
        // for the three platforms handled above.
        return;
    }
    if (plat::GameObject* go = Create(PANEL_ID::NewLoginPanel))
        if (auto* panel = go->GetComponent<NewLoginPanel>()) panel->SetQuDaoLogin();
}

// ---- Sign-in -------------------------------------------------------------------------------

std::string LoginManager::StartSignIn(const std::string& nickName, const std::string& password, const std::string& quickReg) {
    // The typed account is kept in memory before the server has accepted it. OnSignedIn replaces
    // it with the names from the reply, and only then is it saved.
    if (DataPool* pool = DataPool::instance) {
        pool->roleName = nickName;
        pool->configVo.userName = nickName;
        pool->configVo.password = password;
    }
    const std::string url =
        AccountCommand::SignedUrl("", {{"nickName", nickName}, {"password", password}, {"quickReg", quickReg}});
    // Cleared so that the previous account's age cannot carry over; it stays -1 if the reply
    // brings no "year".
    if (GameMain::instance) GameMain::instance->age = -1;
    return url;
}

void LoginManager::SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg) {
    StartTask(SendPkt(StartSignIn(nickName, password, quickReg)));
}

plat::Task LoginManager::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(std::move(url));
    co_await plat::WaitFor(request);
    LoginReply reply(*request);
    // A failed request is shown to the player, while a reply of the wrong shape is only logged.
    if (!reply.error.empty()) {
        CreateTipsPanel(reply.error);
        co_return;
    }
    if (!reply.IsObject()) {
        plat::Log::Error("Sign-in: the account server's reply is no JSON object");
        co_return;
    }
    const std::string code = reply.Code();
    const std::string state = reply.State();
    // The reply's own code decides which handler runs, not the quickReg value that was sent. Any
    // other code is ignored.
    if (code == "login") {
        // Banned states explain themselves in a dialog; every other state that is not "success" is
        // shown as a wrong name or password.
        if (state == "success") OnSignedIn(reply);
        else if (!ShowBanDialog(state)) CreateTipsPanel("账号密码错误");
    } else if (code == "reg") {
        if (state == "success") OnRegistered(reply);
        else CreateTipsPanel("注册失败，用户名已存在");
    }
}

void LoginManager::OnSignedIn(const LoginReply& reply) {
    GameMain* gm = GameMain::instance;
    DataPool* pool = DataPool::instance;
    const auto account = reply.AccountOf();
    // Everything needed is checked before anything is changed, so an incomplete reply leaves the
    // panel open and the saved account as it was.
    if (!gm || !pool || !account) {
        plat::Log::Error("Sign-in: the reply lacks its account names");
        return;
    }
    CreateTipsPanel("登录成功");
    // A mark in either name makes the user name the openId: loginName "qqopenid_x" with userName
    // "u7" gives "u7". Otherwise it is emptied, which removes the one left by an earlier account.
    gm->openId = IsOpenIdName(account->userName) || IsOpenIdName(account->loginName) ? account->userName : std::string();
    gm->userName = account->userName;
    gm->loginName = account->loginName;
    if (auto year = reply.Int32("year")) gm->age = *year;
    RealNameGate::ReadSignInStatus(reply);
    ConfigVo& c = pool->configVo;
    c.userName = gm->userName;
    c.password = account->passWord;
    c.openId = gm->openId;
    // Saved before the deletion question and the real-name gate, so the account is remembered even
    // if the player stops there.
    Login::SaveConfig();
    Destroy(PANEL_ID::LoginPanel);
    // Must be set before CheckZhuXiao reads it; a reply without "zx" gives 0, which means no
    // deletion was requested.
    zxTime = reply.Int("zx").value_or(0);
    if (quickLogin) {
        // The action may run much later, when the player answers the dialog. The raw pointer it
        // captures may be used only after this reference reports the manager alive.
        plat::ObjRef self(this);
        CheckZhuXiao(CallFunction::Keyed(this, 1,
                                         [this, self] {
                                             if (!self.Alive()) return;
                                             GameMain* g = GameMain::instance;
                                             DataPool* p = DataPool::instance;
                                             if (!g || !p) return;
                                             // The server now selected becomes the remembered one,
                                             // and the second save stores it along with the
                                             // account saved above.
                                             p->configVo.serverId = g->serverVo.serverId;
                                             p->staticServerListVo = g->serverVo;
                                             Login::SaveConfig();
                                             // With a helper present, the gate is reached through
                                             // its check, which receives this callback and the
                                             // age. Without one the gate is entered at once with
                                             // an empty parameter.
                                             const CallBackFunctionWithObject next(this, &LoginManager::CheckRealName);
                                             if (FangChenMiHelper::instance)
                                                 FangChenMiHelper::instance->CheckRealName(next, g->age);
                                             else
                                                 CheckRealName(EventParam{});
                                         }),
                     CallFunction());
    } else {
        Create(PANEL_ID::LoginPanel2);
    }
    // Comes after gm->loginName is set, since the entries are filed under that name. It does not
    // wait for the deletion question, so the servers are recorded even if the player declines.
    if (reply.Has("serverIds"))
        SaveServerInfoFromLoginServer(reply.Field("serverIds"), reply.Field("levels"), reply.Field("names"));
}

void LoginManager::OnRegistered(const LoginReply& reply) {
    GameMain* gm = GameMain::instance;
    DataPool* pool = DataPool::instance;
    const auto account = reply.AccountOf(false);
    if (!gm || !pool || !account) {
        plat::Log::Error("Registration: the reply lacks the new account");
        return;
    }
    CreateTipsPanel("注册成功");
    ConfigVo& c = pool->configVo;
    // An openId left from an earlier account would keep the Login panel from filling in this new
    // one.
    c.openId.clear();
    c.userName = account->userName;
    c.password = account->passWord;
    pool->roleId = reply.Int32("roleId").value_or(0);
    pool->roleName = account->userName;
    Login::SaveConfig();
    Destroy(PANEL_ID::LoginPanel);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowLoginEft, EventParam(this));
    // A quick registration links at once: no deletion check and no real-name gate.
    gm->LinkServer();
    gm->loginName = account->userName;
    ADManager::Instance().ReportRegister();
}

// ---- Deletion check ------------------------------------------------------------------------

void LoginManager::CheckZhuXiao(const CallFunction& okAction, const CallFunction& cancelAction) {
    // No deletion is pending, so the caller's action runs at once within this call; otherwise it
    // runs from the dialog's confirm button.
    if (zxTime <= 0) {
        if (okAction) okAction();
        return;
    }
    // zxTime counts milliseconds, and the division turns it into seconds: 1700000000000 becomes
    // 1700000000.
    const MyDateTime date(zxTime / 1000, 8);
    const std::string text = "该账号已于" + std::to_string(date.Year()) + "年" + std::to_string(date.Month()) + "月" +
                             std::to_string(date.Day()) + "日申请注销，登录后将取消注销申请，是否取消注销并登录。";
    // The account is read when the button is pressed, not when the dialog is made. The request
    // that withdraws the deletion is sent without waiting for its answer, and the sign-in goes on
    // directly.
    const CallBackFunctionWithObject ok = CallBackFunctionWithObject::Keyed(this, 2, [okAction](const EventParam&) {
        const DataPool* pool = DataPool::instance;
        if (pool)
            plat::HttpClient::Instance().Fire(AccountCommand::SignedUrl(
                "/ZhuXiao",
                {{"nickName", pool->configVo.userName}, {"password", pool->configVo.password}, {"operate", "2"}}));
        if (okAction) okAction();
    });
    const CallBackFunctionWithObject cancel = CallBackFunctionWithObject::Keyed(this, 3, [cancelAction](const EventParam&) {
        // An empty action is allowed: OnSignedIn passes one, so declining simply leads no further.
        if (cancelAction) cancelAction();
    });
    CreateConfirmPanel(text, ok, {}, cancel, {}, "提示", "确认", "取消");
}

// ---- Real-name gate and link ---------------------------------------------------------------

void LoginManager::CheckRealName(const EventParam& obj) {
    RealNameGate::Options options;
    options.link = CallFunction(this, &LoginManager::LinkServer);
    // The gate gets this method back as its way to repeat the check, and LinkServer as its way
    // onward, so the manager itself keeps no state about how far the check has come.
    options.again = CallBackFunctionWithObject(this, &LoginManager::CheckRealName);
    RealNameGate::Continue(*this, obj, options);
}

void LoginManager::LinkServer() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowLoginEft, EventParam(this));
    // The link starts 0.1 s after the event above and not inside it. The call is tied to this game
    // object, and OnDestroyManager removes it as well.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &LoginManager::DoLink), 0.1f, {}, plat::ObjRef(gameObject()));
}

// A method of its own and not a lambda, because the pending call is named by object and method
// when it is removed.
void LoginManager::DoLink(const EventParam&) {
    if (GameMain::instance) GameMain::instance->LinkServer();
}

// ---- The player's servers ------------------------------------------------------------------

void LoginManager::SaveServerInfoFromLoginServer(const nlohmann::json& serverIds, const nlohmann::json& levels,
                                                 const nlohmann::json& names) {
    // The three arrays run in parallel: entry i of each describes the same server.
    if (!serverIds.is_array() || !levels.is_array() || !names.is_array()) {
        plat::Log::Error("Sign-in: the reply's server lists are not arrays");
        return;
    }
    // The stored list holds the servers of all accounts used on this device, so each entry carries
    // the login name it belongs to.
    const std::string loginName = GameMain::instance ? GameMain::instance->loginName : std::string();
    const std::string stored = localStorage::getItem(kMyServer);
    nlohmann::json list = nlohmann::json::array();
    if (!stored.empty() && stored != "null") {
        // With exceptions switched off, broken text yields a discarded value, which is no array,
        // and the list then starts empty.
        nlohmann::json parsed = nlohmann::json::parse(stored, nullptr, false);
        if (parsed.is_array()) list = std::move(parsed);
        else plat::Log::Error("myServer1 is unreadable; read as no servers");
    }
    // Servers are looked up in the list as it was stored, not among the entries added by this
    // call.
    const nlohmann::json asRead = list;
    // With lengths 3, 2 and 3 the first two servers are kept, and the index stays valid in all
    // three arrays.
    const size_t n = std::min({serverIds.size(), levels.size(), names.size()});
    if (n != serverIds.size() || n != levels.size() || n != names.size())
        plat::Log::Error("Sign-in: the reply's server lists differ in length; the common part is kept");
    for (size_t i = 0; i < n; ++i) {
        // The server choice reads the stored list whole or not at all, so one entry of the wrong
        // shape here would hide every own server: such an entry is left out.
        int32_t serverId = 0;
        int32_t level = 0;
        std::string name;
        if (!plat::AsInt32(serverIds[i], serverId) || !plat::AsInt32(levels[i], level) ||
            !plat::AsString(names[i], name)) {
            plat::Log::Error("Sign-in: the reply's server entry " + std::to_string(i) + " is malformed; left out");
            continue;
        }
        bool known = false;
        // Server id and login name together identify an entry, so two accounts on one server get
        // an entry each. A stored entry without one of these fields compares as null and matches
        // nothing. A known server keeps the name and level already stored.
        for (const auto& e : asRead)
            if (e.is_object() && e.value("serverId", nlohmann::json()) == serverId &&
                e.value("loginName", nlohmann::json()) == loginName)
                known = true;
        if (known) continue;
        list.push_back({{"serverId", serverId}, {"loginName", loginName}, {"name", name}, {"level", level}});
    }
    // Invalid UTF-8 in a name is written as a replacement character; with the default handler dump
    // would throw and nothing would be stored.
    const std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    localStorage::setItem(kMyServer, text == "null" ? std::string() : text);
}
