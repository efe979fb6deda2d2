/*
 * Shows the account the player signs in with and turns each button press into a request to
 * LoginManager or the opening of another panel. OnCreated wires the buttons and fills the inputs
 * from DataPool's configVo; from then on BtnClick acts on the name of the clicked object. The
 * server last picked is held in GameMain's serverVo and only displayed here, so its labels are
 * redrawn once the server choice closes. The password is shown through a separate mask label that
 * has to follow every change of the input.
 */
#include "account/login/Login.h"

#include <nlohmann/json.hpp>

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "platform/text/Utf.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr const char* kAgreementTip = "请勾选并同意下方的用户协议，方可进入游戏。";
constexpr const char* kNamePlaceholder = "请输入用户名";
constexpr const char* kPasswordPlaceholder = "*********";

// Both the platform id and the server id must match the head of the list. With no list loaded, or
// an empty one, no server counts as first.
bool IsFirstServer(const StaticServerListVo& vo) {
    const auto& pool = LoginManager::staticServerListPool;
    if (!pool || pool->serverList.empty()) return false;
    const StaticServerListVo& first = pool->serverList.front();
    return first.platId == vo.platId && first.serverId == vo.serverId;
}
} // namespace

void Login::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("serverList", serverList);
    v.Field("serverName", serverName);
    v.Field("txtState", txtState);
    v.Field("roleName", roleName);
    v.Field("passWord", passWord);
    v.Field("passWordMask", passWordMask);
    v.Field("btnLogin", btnLogin);
    v.Field("btnReg", btnReg);
    v.Field("btnForget", btnForget);
    v.Field("btnReturn", btnReturn);
    v.Field("btnYouKe", btnYouKe);
    v.Field("checkAgreement", checkAgreement);
    v.Field("btnAgreement", btnAgreement);
    v.Field("btnPrivateRule", btnPrivateRule);
    v.Field("noteId", noteId);
    v.Field("ip", ip);
    v.Field("port", port);
}

void Login::OnCreated() {
    BasePanel::OnCreated();
    if (checkAgreement) {
        plat::Ref<SelfCheckBox> box = checkAgreement;
        // The tick is copied to blAgreement, which is static and so outlives the panel: Start puts
        // it back on the next panel's box. The box is held by Ref because the callback may run
        // when it is gone.
        checkAgreement->callback = CallBackFunctionWithInt::Keyed(this, 1, [box](int) {
            if (SelfCheckBox* b = box.Get()) blAgreement = b->Selected();
        });
    }
    // Buttons that the layout leaves unset are skipped, so a panel need not have them all.
    for (plat::GameObject* b : {serverList.Get(), btnReturn.Get(), btnAgreement.Get(), btnPrivateRule.Get(),
                                btnLogin.Get(), btnReg.Get(), btnForget.Get(), btnYouKe.Get()})
        if (b) BindClick(b, "BtnClick", &Login::BtnClick);
    ChangeServerState();
    const GameMain* gm = GameMain::instance;
    // The test platform allows names of 200 characters; elsewhere, and when there is no GameMain
    // yet, the limit is 16.
    if (roleName) roleName->characterLimit = gm && gm->platId == PlatDefine::Plat_Test ? 200 : 16;
    if (passWord) {
        plat::Ref<Login> self(this);
        passWord->onChange = [self](const std::string&) {
            if (Login* l = self.Get()) l->ShowMask();
        };
    }
    if (DataPool* pool = DataPool::instance) {
        const ConfigVo& c = pool->configVo;
        // An account with either openid mark in its stored openId is not filled into the inputs.
        const bool openIdAccount = c.openId.find("weixinopenid_") != std::string::npos ||
                                   c.openId.find("qqopenid_") != std::string::npos;
        // A keyring that did not answer at the start is not asked again (each try may wait for it);
        // the name is filled in all the same, and only the password is asked.
        std::optional<std::string> password = c.password;
        if (c.password.empty()) password = c.savedPasswordUnread ? std::nullopt : SavedPassword(c.userName);
        // A missing password and an empty one differ here: with no value the name is filled in and
        // the password left blank, while a store that answered with an empty password leaves both
        // inputs as they are.
        if (!openIdAccount && !c.userName.empty() && (!password || !password->empty()))
            ChangeUserName(c.userName, password.value_or(""));
    }
    ShowMask();
    if (btnLogin) btnLogin->SetActive(true);
}

void Login::Start() {
    if (checkAgreement) checkAgreement->SetSelected(blAgreement);
}

void Login::Update() {
    // The server choice closes by itself once a server is picked: show the pick then.
    if (choosingServer_ && UIManager::instance && !UIManager::instance->HadOpenPanel(ToInt(PANEL_ID::SelectServerPanel))) {
        // Cleared before the redraw, so one choice refreshes the labels once and not on every
        // frame.
        choosingServer_ = false;
        ChangeServerState();
    }
}

void Login::ShowMask() {
    if (!passWordMask) return;
    const std::string value = passWord ? passWord->value() : std::string();
    // The stars count UTF-16 units: "abc" shows three, and one emoji outside the basic plane shows
    // two. An empty input shows the prompt instead.
    passWordMask->SetText(value.empty() ? std::string("请输入密码") : std::string(plat::Utf::Utf16Length(value), '*'));
}

void Login::ChangeUserName(const std::string& uname, const std::string& password) {
    if (roleName) roleName->SetValue(uname);
    if (passWord) passWord->SetValue(password);
    // Refreshed directly, so the mask is right whether or not SetValue raises the input's
    // onChange.
    ShowMask();
}

void Login::ChangeServerState() {
    const GameMain* gm = GameMain::instance;
    // A server counts as unset only when its id is 0 and its name is empty; the labels then keep
    // their present text. Id 0 with a name is still shown.
    if (!gm || (gm->serverVo.serverId == 0 && gm->serverVo.serverName.empty())) return;
    if (txtState) {
        // The label follows the place in the list, not a measured load: the first server reads as
        // new in green, every other one as full in red.
        const bool isNew = IsFirstServer(gm->serverVo);
        txtState->SetText(isNew ? "新服" : "爆满");
        txtState->SetColor(isNew ? plat::Color{115 / 255.f, 214 / 255.f, 56 / 255.f, 1}
                                 : plat::Color{212 / 255.f, 67 / 255.f, 67 / 255.f, 1});
    }
    if (serverName) serverName->SetText(gm->serverVo.serverName);
}

void Login::Create(const nlohmann::json& serverlist) {
    if (!serverlist.is_array() || serverlist.empty()) return;
    const nlohmann::json* pick = nullptr;
    // A noteId of 0 means nothing was chosen before and takes the last entry. Otherwise the first
    // entry with that id wins, and the front entry is the fallback. With ids 3, 5, 7: noteId 0
    // picks 7, 5 picks 5, and 9 picks 3.
    if (noteId == 0) pick = &serverlist.back();
    int32_t id = 0;
    for (const auto& s : serverlist)
        if (!pick && plat::GetInt32(s, "id", id) && id == noteId) pick = &s;
    if (!pick) pick = &serverlist.front();
    if (!pick->is_object()) return;
    const auto text = [&](const char* k) {
        auto it = pick->find(k);
        return it != pick->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // A missing or non-integer member quietly reads as 0; only an integer too large for 32 bits is
    // logged as well.
    const auto number = [&](const char* k) {
        int32_t v = 0;
        const nlohmann::json* m = plat::GetMember(*pick, k);
        if (m && m->is_number_integer() && !plat::AsInt32(*m, v))
            plat::Log::Error(std::string("Login: server \"") + k + "\" beyond 32 bits, read as 0");
        return v;
    };
    ChangeIpPort(text("ip"), number("port"), number("id"), text("name"));
}

void Login::ChangeIpPort(const std::string& newIp, int newPort, int newNoteId, const std::string& serName) {
    ip = newIp;
    port = newPort;
    noteId = newNoteId;
    // The panel's own copy and DataPool's are set together so that they agree. Nothing is written
    // to disk here.
    if (DataPool* pool = DataPool::instance) {
        pool->logicIp = newIp;
        pool->logicPort = newPort;
        pool->configVo.loginNote = newNoteId;
    }
    if (serverName) serverName->SetText(serName);
}

void Login::BtnClick(plat::GameObject* go) {
    // The names come from the layout and are compared exactly, including case ("BtnLogin" but
    // "btnForget"), so renaming an object there disconnects its button.
    const std::string name = go ? go->name() : std::string();
    UIManager* ui = UIManager::instance;
    LoginManager* lm = LoginManager::loginInstance;
    const GameMain* gm = GameMain::instance;
    if (name == "BtnLogin") {
        // A layout without the tick box passes this check.
        if (checkAgreement && !checkAgreement->Selected()) return ScreenKit::Tip(kAgreementTip);
        // The notice is fetched by a task of its own: the sign-in below does not wait for it, and
        // it is requested even when the inputs are then refused.
        if (lm) lm->CheckServerState();
        const std::string user = roleName ? roleName->value() : std::string();
        const std::string password = passWord ? passWord->value() : std::string();
        // The placeholder texts count as not filled in, so a password of exactly nine stars is
        // refused too.
        if (user.empty() || password.empty() || user == kNamePlaceholder || password == kPasswordPlaceholder)
            return ScreenKit::Tip("用户名密码输入有误");
        // The account file has one line of "|"-separated fields: such a name could not be saved.
        if (!NameFitsFile(user)) return ScreenKit::Tip("用户名不能包含“|”或换行");
        // The last argument becomes the request's "quickReg" value: the test platform, and the
        // official iOS one while in review, send "ioslogin".
        const bool ios = gm && (gm->platId == PlatDefine::Plat_Test ||
                                (gm->platId == PlatDefine::Plat_IOS_Offical && gm->inReview));
        if (lm) lm->SendLoginPkt(user, password, ios ? "ioslogin" : "login");
    } else if (name == "BtnReg") {
        if (!ui) return;
        ScreenKit::Open(PANEL_ID::RegisterMobilePanel);
        if (gm && gm->adTag == "douyinxiazai1") ScreenKit::Open(PANEL_ID::PrivateRulePanel);
    } else if (name == "BtnYouKe") {
        // A guest is a registration under a random name and password. The reply goes to
        // LoginManager's OnRegistered, which saves the account the server sends back.
        if (lm) lm->SendLoginPkt(RandString(), RandString(), "reg");
    } else if (name == "ServerList") {
        // Set only if the panel did open; otherwise Update would take the missing panel for a
        // finished choice.
        if (ui && ScreenKit::Open(PANEL_ID::SelectServerPanel)) choosingServer_ = true;
    } else if (name == "btnForget") {
        ScreenKit::Open(PANEL_ID::PasswordResetPanel);
    } else if (name == "btnReturn") {
        if (!ui) return;
        ui->Destroy(PANEL_ID::LoginPanel);
        ScreenKit::Open(PANEL_ID::NewLoginPanel);
    } else if (name == "btnAgreement") {
        ScreenKit::Open(PANEL_ID::AgreementPanel);
    } else if (name == "btnPrivateRule") {
        if (ui) ui->AddLuaPanel(ToInt(PANEL_ID::PrivateRulePanel), "UI/SystemGongGaoPanel/PrivateRulePanel");
    }
}
