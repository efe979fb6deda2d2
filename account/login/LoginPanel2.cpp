/*
 * Shows the chosen server and takes the player from the start button to the game server. A press
 * on start goes through the agreement box and FangChenMiHelper to CheckRealName, where
 * RealNameGate decides between LinkServer and another round of CheckRealName. LinkServer stores
 * the choice, hides the panel and leaves the connection to DoLink a moment later. GameMain's
 * serverVo is the shared state: ChangeServerState draws it and LinkServer copies it into DataPool.
 */
#include "account/login/LoginPanel2.h"

#include <nlohmann/json.hpp>

#include "account/login/Login.h"
#include "account/login/LoginManager.h"
#include "account/login/RealNameGate.h"
#include "account/login/StaticServerListPool.h"
#include "account/realname/FangChenMiHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "startup/UrlTool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr const char* kAgreementTip = "请勾选并同意下方的用户协议，方可进入游戏。";

// Dividing by a float literal keeps the fraction: 58 becomes about 0.23, where integer division
// would turn every part below 255 into 0.
plat::Color Rgb(int r, int g, int b) { return plat::Color{r / 255.f, g / 255.f, b / 255.f, 1}; }

void OpenPage(const std::string& url) { MobileMessageTool::SendMessage(MobileMessageTool::Request_OpenUrl, url); }
} // namespace

void LoginPanel2::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("serverList", serverList);
    v.Field("serverName", serverName);
    v.Field("txtState", txtState);
    v.Field("imgState", imgState);
    v.Field("btnLogin", btnLogin);
    v.Field("checkAgreement", checkAgreement);
    v.Field("btnAgreement", btnAgreement);
    v.Field("btnPrivateRule", btnPrivateRule);
}

void LoginPanel2::Start() {
    // One handler serves all four buttons and tells them apart by object name; a reference that is
    // not bound is skipped.
    for (plat::GameObject* b : {serverList.Get(), btnAgreement.Get(), btnLogin.Get(), btnPrivateRule.Get()})
        if (b) BindClick(b, "BtnClick", &LoginPanel2::BtnClick);
    ChangeServerState();
    if (btnLogin) btnLogin->SetActive(true);
    // NewLoginPanel's box writes the same static flag, so a tick given there shows here too.
    if (checkAgreement) checkAgreement->SetSelected(Login::blAgreement);
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(GameEventTypeDefine::QuDaoLogout, CallBackFunctionWithObject(this, &LoginPanel2::QuDaoLogout));
        listening_ = true;
    }
    if (LoginManager* lm = LoginManager::loginInstance) {
        // Cancelling the deletion dialog goes back to the choice of sign-in.
        lm->CheckZhuXiao(CallFunction(), CallFunction::Keyed(this, 1, [] {
                             // The handler captures nothing and looks the manager up when it runs,
                             // so it needs no member of the panel it has just destroyed.
                             if (UIManager* ui = UIManager::instance) {
                                 ui->Destroy(PANEL_ID::LoginPanel2);
                                 ScreenKit::Open(PANEL_ID::NewLoginPanel);
                             }
                         }));
    }
}

// Polls for the end of the server choice. The flag drops before the redraw, so each opening of the
// choice panel leads to one refresh and not one per frame.
void LoginPanel2::Update() {
    if (choosingServer_ && UIManager::instance && !UIManager::instance->HadOpenPanel(ToInt(PANEL_ID::SelectServerPanel))) {
        choosingServer_ = false;
        ChangeServerState();
    }
}

void LoginPanel2::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::QuDaoLogout,
                                              CallBackFunctionWithObject(this, &LoginPanel2::QuDaoLogout));
    listening_ = false;
    // The panel can go before the delay set in LinkServer has run out; the pending DoLink must go
    // with it.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &LoginPanel2::DoLink));
    BasePanel::OnDestroyed();
}

void LoginPanel2::ChangeServerState() {
    const GameMain* gm = GameMain::instance;
    // Nothing counts as chosen only when the id is 0 and the name is empty as well; the labels
    // then keep what they show. A server with id 0 and a name is drawn.
    if (!gm || (gm->serverVo.serverId == 0 && gm->serverVo.serverName.empty())) return;
    const auto& pool = LoginManager::staticServerListPool;
    // Only the list's first entry counts as new, and id and platform must both match: with 12 on
    // platform 3 in front, server 12 on platform 4 is shown as busy. So is every server while the
    // list is absent or empty.
    const bool isNew = pool && !pool->serverList.empty() && pool->serverList.front().serverId == gm->serverVo.serverId &&
                       pool->serverList.front().platId == gm->serverVo.platId;
    if (txtState) {
        txtState->SetText(isNew ? "新服" : "爆满");
        // Labels here have one colour: the gradient's top colour stands for it.
        txtState->SetColor(isNew ? Rgb(58, 210, 156) : Rgb(208, 54, 69));
    }
    if (imgState) imgState->SetSpriteName(isNew ? "img_xinfu" : "img_huobao");
    if (serverName) serverName->SetText(gm->serverVo.serverName);
}

void LoginPanel2::QuDaoLogout(const EventParam&) {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::LoginPanel2);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CallSDKLogin, EventParam{});
}

void LoginPanel2::BtnClick(plat::GameObject* go) {
    const std::string name = go ? go->name() : std::string();
    UIManager* ui = UIManager::instance;
    if (name == "BtnLogin") {
        if (checkAgreement && !checkAgreement->Selected()) {
            if (ui) ui->CreateTipsPanel(kAgreementTip);
            return;
        }
        const CallBackFunctionWithObject next(this, &LoginPanel2::CheckRealName);
        // Without a GameMain there is no age to pass, and -1 goes in its place.
        const int age = GameMain::instance ? GameMain::instance->age : -1;
        // The helper answers through `next`; without a helper the empty parameter tells the gate
        // that no check is needed.
        if (FangChenMiHelper::instance) FangChenMiHelper::instance->CheckRealName(next, age);
        else CheckRealName(EventParam{});
    } else if (name == "ServerList") {
        // Set only when the choice panel did open; otherwise the next Update would take it as
        // already closed.
        if (ui && ScreenKit::Open(PANEL_ID::SelectServerPanel)) choosingServer_ = true;
    } else if (name == "btnPrivateRule") {
        OpenPage(UrlTool::GetPrivareRuleUrl());
    } else if (name == "btnAgreement") {
        OpenPage(UrlTool::Root() + "privaterule/agreement.html");
    }
}

// Runs once per answer: the gate may call it again through `again`, and ends in LinkServer through
// `link`.
void LoginPanel2::CheckRealName(const EventParam& obj) {
    RealNameGate::Options options;
    options.linkAtOnceOnYingYongBao = true;
    options.askAgainOnOtherFailure = true;
    options.link = CallFunction(this, &LoginPanel2::LinkServer);
    options.again = CallBackFunctionWithObject(this, &LoginPanel2::CheckRealName);
    RealNameGate::Continue(*this, obj, options);
}

void LoginPanel2::LinkServer() {
    if (LoginManager* lm = LoginManager::loginInstance) lm->CheckServerState();
    GameMain* gm = GameMain::instance;
    DataPool* pool = DataPool::instance;
    // The choice goes into the pool before SaveConfig is called; keep that order.
    if (gm && pool) {
        pool->configVo.serverId = gm->serverVo.serverId;
        pool->staticServerListVo = gm->serverVo;
    }
    Login::SaveConfig();
    // Hidden, not destroyed: the effect event receives this panel as its parameter, and DoLink
    // still has to be called on it.
    gameObject()->SetActive(false);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShowLoginEft, EventParam(this));
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &LoginPanel2::DoLink), 0.1f, {}, plat::ObjRef(gameObject()));
}

void LoginPanel2::DoLink(const EventParam&) {
    if (GameMain::instance) GameMain::instance->LinkServer();
    // Destroying comes last, once the link has been started.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::LoginPanel2);
}

// LinkServer saves through Login::SaveConfig, not through this.
void LoginPanel2::SaveConfig() { Login::WriteConfig(false); }

std::string LoginPanel2::RandString() { return Login::RandString(); }
