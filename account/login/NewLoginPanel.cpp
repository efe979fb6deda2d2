/*
 * Offers the ways to sign in and carries out those that rest on an outside id. An SDK or native
 * event brings the id, a prefix for its source makes it an open id, and SignInWithOpenId sends
 * that to the account server as the account name. Channel sign-ins first trade their token for an
 * id in SendAuth. SendPkt reads the reply: a known account goes to OnSignedIn, an unknown one is
 * registered by a second request that ends in OnRegistered, and both open LoginPanel2. GameMain's
 * openId is set before the request and read again when the reply arrives.
 */
#include "account/login/NewLoginPanel.h"

#include <nlohmann/json.hpp>

#include "account/login/AccountCommand.h"
#include "account/login/Login.h"
#include "account/login/LoginManager.h"
#include "account/login/LoginReply.h"
#include "account/login/RealNameGate.h"
#include "account/realname/FangChenMiHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "account/sdk/ADManager.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/SDKHelper.h"
#include "core/SDKManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "startup/PlatConfig.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// While GameMain's adTag equals this, the agreement group is shown and the QQ, WeChat and account
// buttons demand its tick.
constexpr const char* kDouYin1 = "douyinxiazai1";
constexpr const char* kAgreementTip = "请勾选并同意下方的用户协议，方可进入游戏。";
// The account server's word for an open id it has never seen: only that one registers.
constexpr const char* kNotFound = "notfound";
constexpr float kButtonGap = 34;

// Sign-in and the registration that may follow both read this setting, so the two requests carry
// the same password.
std::string OpenIdPassword() { return GameSettings::Instance().GetString("openIdPassword"); }

// The id the native layer or an SDK handed over, as text (some send numbers).
std::string IdText(const EventParam& p) {
    // any_cast matches the exact type only, so each form an id may come in needs its own line; any
    // other type falls through to an empty text.
    if (auto s = std::any_cast<std::string>(&p)) return *s;
    // A null pointer must not reach std::string, hence the test.
    if (auto c = std::any_cast<const char*>(&p)) return *c ? *c : "";
    if (auto i = std::any_cast<int>(&p)) return std::to_string(*i);
    if (auto l = std::any_cast<int64_t>(&p)) return std::to_string(*l);
    // A JSON string is taken bare because dump would keep its quotes; a JSON number 42 becomes
    // "42".
    if (auto j = std::any_cast<nlohmann::json>(&p)) return j->is_string() ? j->get<std::string>() : j->dump();
    return {};
}

// Without a GameMain the answer is 0, which matches none of the platform numbers tested in this
// panel.
int Plat() { return GameMain::instance ? int(GameMain::instance->platId) : 0; }

} // namespace

void NewLoginPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("openid", openid);
    v.Field("btnYouKe", btnYouKe);
    v.Field("btnLogin", btnLogin);
    v.Field("btnQQLogin", btnQQLogin);
    v.Field("btnWeixinLogin", btnWeixinLogin);
    v.Field("container", container);
    v.Field("objLogin", objLogin);
    v.Field("btnQuDaoLogin", btnQuDaoLogin);
    v.Field("groupAgreement", groupAgreement);
    v.Field("checkAgreement", checkAgreement);
    v.Field("btnAgreement", btnAgreement);
    v.Field("btnPrivateRule", btnPrivateRule);
    v.Field("qudaoAuthURL", qudaoAuthURL);
}

void NewLoginPanel::OnCreated() {
    BasePanel::OnCreated();
    // Addresses and ids of the operators are settings, never template or code literals.
    openid = GameSettings::Instance().GetString("defaultOpenId", openid);
    qudaoAuthURL = GameSettings::Instance().GetString("qudaoAuthURL", qudaoAuthURL);
    // The channel listener is added here and not in Start, so an answer that comes in between is
    // heard. listening_ stands for this listener alone.
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(GameEventTypeDefine::QuDaoLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnQuDaoLogin));
        listening_ = true;
    }
    // Stays hidden until SetQuDaoLogin swaps it for the ordinary sign-in buttons.
    if (btnQuDaoLogin) btnQuDaoLogin->SetActive(false);
}

void NewLoginPanel::Start() {
    if (checkAgreement) {
        // The callback holds its own reference to the box and looks it up on each change, so it
        // needs nothing from the panel and does nothing once the box is gone.
        plat::Ref<SelfCheckBox> box = checkAgreement;
        checkAgreement->callback = CallBackFunctionWithInt::Keyed(this, 1, [box](int) {
            if (SelfCheckBox* b = box.Get()) Login::blAgreement = b->Selected();
        });
    }
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(GameEventTypeDefine::OnQQLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnQQLogin));
        ev->AddListener(GameEventTypeDefine::OnWeixinLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnWeixinLogin));
        ev->AddListener(GameEventTypeDefine::LeWanLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnLeWanLogin));
        ev->AddListener(GameEventTypeDefine::RedovEdaLogin,
                        CallBackFunctionWithObject(this, &NewLoginPanel::OnRedovEdaLogin));
    }
    for (plat::GameObject* b : {btnYouKe.Get(), btnLogin.Get(), btnQQLogin.Get(), btnWeixinLogin.Get(),
                                btnQuDaoLogin.Get(), btnAgreement.Get(), btnPrivateRule.Get()})
        if (b) BindClick(b, "BtnClick", &NewLoginPanel::BtnClick);
    StackButtons();
    if (checkAgreement) checkAgreement->SetSelected(Login::blAgreement);
    const GameMain* gm = GameMain::instance;
    if (groupAgreement) groupAgreement->SetActive(gm && gm->adTag == kDouYin1);
}

// Decides which of the four buttons show and stacks those without holes: a hidden one takes no
// room.
void NewLoginPanel::StackButtons() {
    const GameMain* gm = GameMain::instance;
    const int plat = Plat();
    const bool channelOrKuaiBao = plat == 6 || plat == 5;
    // Paired by index with `buttons` below: QQ, WeChat, account, guest. A change of order in one
    // array needs the same change in the other.
    const bool show[] = {PlatConfig::ShowQQ() || channelOrKuaiBao, PlatConfig::ShowWeiXin() || channelOrKuaiBao,
                         plat != 6, (gm && gm->inReview) || plat == 4};
    plat::GameObject* buttons[] = {btnQQLogin.Get(), btnWeixinLogin.Get(), btnLogin.Get(), btnYouKe.Get()};
    // A column from the container's top edge down, one gap after each button.
    float t = 0;
    // With a container 400 high and four buttons of 80, top is 200 and the centres land at 160,
    // 46, -68 and -182. The running offset ends at 4 * (80 + 34) = 456, which becomes the new
    // height, last gap included.
    const float top = container ? float(container->height()) / 2 : 0;
    for (int i = 0; i < 4; ++i) {
        plat::GameObject* b = buttons[i];
        if (!b) continue;
        b->SetActive(show[i]);
        if (!show[i]) continue;
        const plat::Widget* w = b->GetComponent<plat::Widget>();
        // A button without a widget counts as 0 high and adds only the gap.
        const float h = w ? float(w->height()) : 0;
        const plat::Vec3 p = b->localPosition();
        // The position is the button's centre, so half its height is taken off below the offset; x
        // and z stay as laid out.
        b->SetLocalPosition({p.x, top - t - h / 2, p.z});
        t += h + kButtonGap;
    }
    if (container) container->SetHeight(int(t));
}

void NewLoginPanel::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance) {
        // Only the listener from OnCreated has a flag; the four added in Start are removed without
        // a test.
        if (listening_)
            ev->RemoveListener(GameEventTypeDefine::QuDaoLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnQuDaoLogin));
        ev->RemoveListener(GameEventTypeDefine::OnQQLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnQQLogin));
        ev->RemoveListener(GameEventTypeDefine::OnWeixinLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnWeixinLogin));
        ev->RemoveListener(GameEventTypeDefine::LeWanLogin, CallBackFunctionWithObject(this, &NewLoginPanel::OnLeWanLogin));
        ev->RemoveListener(GameEventTypeDefine::RedovEdaLogin,
                           CallBackFunctionWithObject(this, &NewLoginPanel::OnRedovEdaLogin));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}

void NewLoginPanel::SetQuDaoLogin() {
    if (btnQuDaoLogin) btnQuDaoLogin->SetActive(true);
    if (objLogin) objLogin->SetActive(false);
}

// Shows the tip itself when it returns true, so the caller only has to stop. With another adTag,
// or without a box, nothing is demanded.
bool NewLoginPanel::AgreementMissing() {
    const GameMain* gm = GameMain::instance;
    if (gm && gm->adTag == kDouYin1 && checkAgreement && !checkAgreement->Selected()) {
        ScreenKit::Tip(kAgreementTip);
        return true;
    }
    return false;
}

void NewLoginPanel::BtnClick(plat::GameObject* go) {
    const std::string name = go ? go->name() : std::string();
    UIManager* ui = UIManager::instance;
    const GameMain* gm = GameMain::instance;
    const int plat = Plat();
    // The setting has to be filled in, since an empty one would equal an empty channelId and turn
    // this branch on for the wrong build.
    const bool yingYongBao = plat == 6 && gm && !GameSettings::Instance().GetString("channel.YingYongBao").empty() &&
                             gm->channelId == GameSettings::Instance().GetString("channel.YingYongBao");
    SDKManager* sdk = SDKManager::Instance();
    if (name == "btnQQLogin" || name == "btnWeixinLogin") {
        const bool qq = name == "btnQQLogin";
        if (AgreementMissing()) return;
        if (plat == 4) {
            if (qq) OnQQLogin(EventParam(openid));
            else OnWeixinLogin(EventParam(openid));
        }
        if (yingYongBao) {
            if (SDKHelper* aggregator = SDKHelper::Instance) aggregator->Login(qq ? "Login" : "Loginwx");
        } else {
            MobileMessageTool::SendMessage(qq ? MobileMessageTool::Request_QQLogin : MobileMessageTool::Request_WeixinLogin, "");
        }
    } else if (name == "btnLogin") {
        // Without a UIManager nothing happens at all, so this panel is not left standing behind a
        // half-done switch.
        if (AgreementMissing() || !ui) return;
        ScreenKit::Open(PANEL_ID::LoginPanel);
        ui->Destroy(PANEL_ID::NewLoginPanel);
    } else if (name == "btnYouKe") {
        ScreenKit::Open(PANEL_ID::VisitorConfirmPanel);
    } else if (name == "btnQuDaoLogin") {
        // ReLogin only changes the command given to this SDK; the other two are started the same
        // way each time.
        if (plat == 6 && sdk) sdk->NorvelSDKHelper(LoginManager::ReLogin ? "ReLogin" : "Login", "Login");
        else if (plat == 7 && sdk) sdk->LeWanSDKHelper("Login", "");
        else if (RedovEdaSDKHelper* redovEda = RedovEdaSDKHelper::Instance; plat == 8 && redovEda) redovEda->Login();
    } else if (name == "btnAgreement") {
        ScreenKit::Open(PANEL_ID::AgreementPanel);
    } else if (name == "btnPrivateRule") {
        // Added as a Lua panel with its resource path, unlike the panels opened through ScreenKit.
        if (ui) ui->AddLuaPanel(ToInt(PANEL_ID::PrivateRulePanel), "UI/SystemGongGaoPanel/PrivateRulePanel");
    }
}

// ---- Outside sign-ins ----------------------------------------------------------------------

void NewLoginPanel::SignInWithOpenId(const std::string& id) {
    // Must be set before the request goes out: SendPkt registers under this id when the server
    // does not know it, and both success handlers copy it into the saved account.
    if (GameMain::instance) GameMain::instance->openId = id;
    SendLoginPkt(id, OpenIdPassword(), "login");
}

// The prefix keeps equal ids from different sources apart: 123 becomes "qqopenid_123" here and
// "weixinopenid_123" below. It is part of the account name, so changing one would make known
// players "notfound" and register them anew.
void NewLoginPanel::OnQQLogin(const EventParam& id) { SignInWithOpenId("qqopenid_" + IdText(id)); }
void NewLoginPanel::OnWeixinLogin(const EventParam& id) { SignInWithOpenId("weixinopenid_" + IdText(id)); }
void NewLoginPanel::OnLeWanLogin(const EventParam& userId) {
    // Code "7" and user 55 give "lewanopenid_7_55".
    SignInWithOpenId("lewanopenid_" + GameSettings::Instance().GetString("leWanChannelCode") + "_" + IdText(userId));
}
void NewLoginPanel::OnRedovEdaLogin(const EventParam& userId) {
    // The store the SDK signed in through; before its first answer the build's own.
    const RedovEdaSDKHelper* redovEda = RedovEdaSDKHelper::Instance;
    const std::string channel = redovEda && !redovEda->channelId.empty()
                                    ? redovEda->channelId
                                    : GameSettings::Instance().GetString("redovEdaChannelId");
    // The same shape as QuDaoOpenId builds for a mapped id, so equal channel and user ids lead to
    // one account by either way.
    SignInWithOpenId("shangyouopenid_" + channel + "_" + IdText(userId));
}

std::string NewLoginPanel::QuDaoOpenId(const std::string& channelId, const std::string& thirdId,
                                       const std::string& mappingId) {
    // For these two channels a mapping id replaces the third-party id: "oppo" with "m1" gives
    // "shangyouopenid_oppo_m1". Without one they take the general form below.
    if ((channelId == "oppo" || channelId == "vivo") && !mappingId.empty())
        return "shangyouopenid_" + channelId + "_" + mappingId;
    const std::string uc = GameSettings::Instance().GetString("channel.UC");
    // Channel and id are joined with nothing between them: "12" and "abc" give
    // "qudaoopenid_12abc", with "_ALI" added when the channel equals the UC setting. An empty
    // setting adds it to none.
    return "qudaoopenid_" + channelId + thirdId + (!uc.empty() && channelId == uc ? "_ALI" : "");
}

void NewLoginPanel::OnQuDaoLogin(const EventParam& userinfo) {
    nlohmann::json info;
    // Accepts parsed JSON or its text. A text that does not parse, or a parameter of another type,
    // leaves something that is no object and ends at the token test.
    if (auto j = std::any_cast<nlohmann::json>(&userinfo)) info = *j;
    else if (auto s = std::any_cast<std::string>(&userinfo)) info = nlohmann::json::parse(*s, nullptr, false);
    if (!info.is_object() || !info.contains("token") || !info["token"].is_string()) {
        plat::Log::Error("Channel sign-in: the SDK's user information has no token");
        return;
    }
    // A missing or mistyped field reads as empty; only the token is required.
    const auto text = [&](const char* k) { return info.contains(k) && info[k].is_string() ? info[k].get<std::string>() : std::string(); };
    SendAuthPkt(text("channelid"), text("channeluserid"), text("token"));
}

// Only the session token goes on. The channel and user id of the final name come from GameMain and
// from the server's answer, not from the first two parameters.
void NewLoginPanel::SendAuthPkt(const std::string&, const std::string&, const std::string& sess) {
    StartTask(SendAuth(sess));
}

// The token is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle by then.
plat::Task NewLoginPanel::SendAuth(std::string token) {
    GameSettings& s = GameSettings::Instance();
    // Sent as a form field and also hashed, between token and secret: "t", "k" and "s" are signed
    // as the MD5 of "tks". Both uses must have the same value.
    const std::string appKey = s.GetString("qudaoAppKey");
    // The secret only goes into the signature; it is never sent.
    const std::string sign = plat::Crypto::Md5Hex(token + appKey + s.GetString("qudaoAppSecret"));
    auto request = plat::HttpClient::Instance().PostForm(qudaoAuthURL, {{"appKey", appKey}, {"token", token}, {"sign", sign}});
    co_await plat::WaitFor(request);
    LoginReply reply(*request);
    // The code has to be the text "200": Text gives nothing for a number, and the sign-in then
    // ends without a message.
    if (!reply.error.empty() || !reply.IsObject() || reply.Text("code").value_or("") != "200") co_return;
    const nlohmann::json& data = reply.Field("data");
    // thirdId is required, while mappingId may be missing and is then empty, which leads
    // QuDaoOpenId to its general form.
    if (!data.is_object() || !data.contains("thirdId") || !data["thirdId"].is_string()) co_return;
    const std::string mapping = data.contains("mappingId") && data["mappingId"].is_string() ? data["mappingId"].get<std::string>() : "";
    const std::string channel = GameMain::instance ? GameMain::instance->channelId : std::string();
    SignInWithOpenId(QuDaoOpenId(channel, data["thirdId"].get<std::string>(), mapping));
}

// StartSignIn has already put name and password into the saved account when the request starts. A
// registration after "notfound" passes through here as well, and so repeats that step.
void NewLoginPanel::SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg) {
    StartTask(SendPkt(LoginManager::StartSignIn(nickName, password, quickReg)));
}

// By value for the same reason as in SendAuth: the address must survive the wait.
plat::Task NewLoginPanel::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(std::move(url));
    co_await plat::WaitFor(request);
    LoginReply reply(*request);
    if (!reply.error.empty()) {
        // Only the error text is logged, never the reply, which may hold a password.
        plat::Log::Error("Open-id sign-in: " + reply.error);
        co_return;
    }
    if (!reply.IsObject()) co_return;
    const std::string code = reply.Code();
    const std::string state = reply.State();
    const std::string openId = GameMain::instance ? GameMain::instance->openId : std::string();
    if (code == "login") {
        // ShowBanDialog shows its dialog while being tested, so its branch has nothing left to do;
        // it must stay ahead of the plain failure tip. "notfound" sends a second request with
        // "reg", whose reply carries that code and takes the branch below, so it cannot loop back
        // here.
        if (state == "success") OnSignedIn(reply);
        else if (LoginManager::ShowBanDialog(state)) {
        } else if (state == kNotFound) SendLoginPkt(openId, OpenIdPassword(), "reg");
        else ScreenKit::Tip("账号密码错误");
    } else if (code == "reg") {
        if (state == "success") OnRegistered(reply);
        else ScreenKit::Tip("账号已绑定");
    }
}

void NewLoginPanel::OnSignedIn(const LoginReply& reply) {
    GameMain* gm = GameMain::instance;
    DataPool* pool = DataPool::instance;
    const auto account = reply.AccountOf();
    // Checked before the first assignment, so a reply without its account texts changes neither
    // GameMain nor the pool.
    if (!gm || !pool || !account) {
        plat::Log::Error("Open-id sign-in: the reply lacks its account names");
        return;
    }
    gm->loginName = account->loginName;
    gm->userName = account->userName;
    // Without a year in the reply the age stays as StartSignIn left it: unknown.
    if (auto year = reply.Int32("year")) gm->age = *year;
    RealNameGate::ReadSignInStatus(reply);
    ConfigVo& c = pool->configVo;
    c.openId = gm->openId;
    c.userName = gm->userName;
    c.password = account->passWord;
    // A missing role id, or one beyond 32 bits, becomes 0.
    pool->roleId = reply.Int32("roleId").value_or(0);
    pool->roleName = account->loginName;
    // The account file is written when the server panel links.
    if (UIManager* ui = UIManager::instance) {
        ScreenKit::Open(PANEL_ID::LoginPanel2);
        ui->Destroy(PANEL_ID::NewLoginPanel);
    }
    // A null field counts as missing here, so the stored server information is left alone.
    if (reply.Has("serverIds"))
        LoginManager::SaveServerInfoFromLoginServer(reply.Field("serverIds"), reply.Field("levels"), reply.Field("names"));
    // A reply without the field sets 0, which clears the value of an account signed in earlier.
    if (LoginManager* lm = LoginManager::loginInstance) lm->zxTime = reply.Int("zx").value_or(0);
}

// Like OnSignedIn for an account just made, but it reads no server lists, year or deletion time
// from the reply.
void NewLoginPanel::OnRegistered(const LoginReply& reply) {
    GameMain* gm = GameMain::instance;
    DataPool* pool = DataPool::instance;
    const auto account = reply.AccountOf();
    if (!gm || !pool || !account) {
        plat::Log::Error("Open-id registration: the reply lacks the new account");
        return;
    }
    gm->loginName = account->loginName;
    gm->userName = account->userName;
    ConfigVo& c = pool->configVo;
    c.openId = gm->openId;
    c.userName = account->userName;
    c.password = account->passWord;
    pool->roleId = reply.Int32("roleId").value_or(0);
    pool->roleName = account->userName;
    if (UIManager* ui = UIManager::instance) {
        ScreenKit::Open(PANEL_ID::LoginPanel2);
        ui->Destroy(PANEL_ID::NewLoginPanel);
    }
    // Replaces the unknown age left by StartSignIn with 0.
    gm->age = 0;
    // Reached only after the server has confirmed the registration; OnSignedIn reports nothing, so
    // a returning player is not counted as new.
    ADManager::Instance().ReportRegister();
}
