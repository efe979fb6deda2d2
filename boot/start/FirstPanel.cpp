/*
 * Drives start-up as a chain of callbacks and coroutine tasks, each step starting the next. On the
 * first run a timer leads to `StartGame`, then the privacy gate, `GetUpdate`,
 * `CheckPackageVersion` and `Init`; on later visits `Start` enters at `GetUpdate`. `Init` either
 * runs the update and waits for its event or calls `UpdateFinish` directly, which restores the
 * account and starts the server list. Results are shared through `GameMain`, `DataPool` and
 * `LoginManager`, which may be gone after a wait and are therefore looked up again. The buttons
 * then sign in with what was restored.
 */
#include "boot/start/FirstPanel.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

#include "account/login/LoginManager.h"
#include "account/login/SavedAccount.h"
#include "account/login/StaticServerListPool.h"
#include "account/realname/FangChenMiHelper.h"
#include "boot/start/LoginTalkComponent.h"
#include "boot/start/PrivateRulePanel.h"
#include "boot/start/RemoteText.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/TagDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "platform/device/CredentialStore.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/ParseWhole.h"
#include "platform/text/Split.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UILabel.h"
#include "startup/BundleResManager.h"
#include "startup/PlatConfig.h"
#include "startup/ResourceManager.h"
#include "startup/UpdateBundleTool.h"
#include "startup/UrlTool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/RateBar.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

// Returns a view into the argument, so the text behind it must outlive the result. " 12\r\n" gives
// b = 1 and e = 2, hence "12"; text of nothing but blanks gives an empty view.
std::string_view Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

UIManager* Ui() { return UIManager::instance; }

// Platforms on which this panel offers its own sign-in buttons; on others `UpdateFinish` leaves
// them hidden.
bool SignsInHere(PlatDefine p) {
    return p == PlatDefine::Plat_NONE || p == PlatDefine::Plat_IOS_Offical || p == PlatDefine::Plat_Test ||
           p == PlatDefine::Plat_HaoYouKuaiBao;
}

// Builds a pool from list text and never returns null, so callers can read `serverList` without a
// check. The extra server is added before the empty-text exit and is therefore requested for an
// empty list too.
std::shared_ptr<StaticServerListPool> MakeServerListPool(const std::string& text, int serverType) {
    auto pool = std::make_shared<StaticServerListPool>();
    pool->AddExServer();
    if (text.empty()) return pool;
    std::vector<std::string> pieces;
    // Breaks at either line-end character and drops empty pieces, so every line-end style works.
    // For "a\r\nb" the piece "a" ends at 1, the search from 2 stops at once on "\n" and adds
    // nothing, and "b" follows from 3.
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find_first_of("\r\n", at);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > at) pieces.push_back(text.substr(at, stop - at));
        at = stop + 1;
    }
    pool->AddData(pieces);
    pool->GetStaticDataListVo(serverType);
    return pool;
}

} // namespace

void FirstPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("checkAgreement", checkAgreement);
    v.Field("btnStart", btnStart);
    v.Field("btnSwitch", btnSwitch);
    v.Field("btnAgreement", btnAgreement);
    v.Field("btnTest", btnTest);
    v.Field("txt", txt);
    v.Field("objTitle", objTitle);
    v.Field("bg0", bg0);
    v.Field("bg1", bg1);
    v.Field("logo", logo);
    v.Field("makerLogo", makerLogo);
    v.Field("rateBar", rateBar);
    v.Field("testLua", testLua);
    v.Field("loginTalkComponent", loginTalkComponent);
}

void FirstPanel::Start() {
    if (checkAgreement) checkAgreement->SetSelected(true);
    // One handler serves all five controls and tells them apart by object name, so renaming an
    // object in the layout disconnects its action in `BtnClick`.
    for (auto* button : {&btnStart, &btnSwitch, &btnAgreement, &btnTest, &txt})
        BindClick(button->Get(), "BtnClick", &FirstPanel::BtnClick);
    ScreenKit::Show(bg0, false);
    ScreenKit::Show(bg1, false);
    ScreenKit::Show(txt, false);
    ScreenKit::Show(btnStart, false);
    ScreenKit::Show(btnSwitch, false);
    if (rateBar) rateBar->gameObject()->SetActive(false);
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::ShowLoginEft,
                                           CallBackFunctionWithObject(this, &FirstPanel::ShowLoginEft));
        // Remembered so that `Remove` takes off only what was really added.
        listeningEft_ = true;
    }
    GameMain* gm = GameMain::instance;
    ScreenKit::Show(btnTest, gm && gm->platId == PlatDefine::Plat_Test);
    ScreenKit::Show(logo, false);

    // Logo time and the clock request run side by side. The local estimate is set before the
    // request starts, so there is a usable clock until the reply comes, and still one if it never
    // does.
    if (gm && gm->firstInit) {
        ScreenKit::Show(makerLogo, true);
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &FirstPanel::StartGame), kLogoSeconds, {}, gameObject());
        if (DataPool::instance) DataPool::instance->SetServerTime(LocalServerTimeEstimate());
        StartTask(SendServerTimePkt());
    } else {
        ScreenKit::Show(makerLogo, false);
        StartTask(GetUpdate());
    }
}

// Removes the listeners by naming the same object and method as when they were added; a change on
// one side must be made on the other. Both flags are cleared even without an event centre, so a
// second call does nothing.
void FirstPanel::Remove() {
    if (EventCenter* evt = EventCenter::instance) {
        if (listeningUpdate_) {
            evt->RemoveListener(GameEventTypeDefine::UPDATE_FINISH, CallBackFunctionWithObject(this, &FirstPanel::UpdateFinish));
            evt->RemoveListener(GameEventTypeDefine::UPDATE_PROGRESS, CallBackFunctionWithObject(this, &FirstPanel::UpdateProgress));
        }
        if (listeningEft_)
            evt->RemoveListener(GameEventTypeDefine::ShowLoginEft, CallBackFunctionWithObject(this, &FirstPanel::ShowLoginEft));
    }
    listeningUpdate_ = listeningEft_ = false;
}

// Shifts the real time by the difference between the device's zone and UTC+8. At UTC+8 the offset
// is 28800 s and the two terms cancel; at UTC+9 it is 32400 s, so the result is 3,600,000 ms ahead
// of Unix time.
int64_t FirstPanel::LocalServerTimeEstimate() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t unixMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
    return unixMs + int64_t(local.tm_gmtoff) * 1000 - int64_t(8) * 3600 * 1000;
}

// Replaces the estimated clock with the server's. Each early exit keeps the estimate and leaves
// the OAID request not due, as only a complete reply sets `oaidDue_`.
plat::Task FirstPanel::SendServerTimePkt() {
    auto request = plat::HttpClient::Instance().Get(LoginManager::GetLoginUrl() + "/ServerTime");
    co_await plat::WaitFor(request);
    if (!request->Error().empty()) co_return;
    const auto reply = plat::JsonParse(request->Body());
    // The null default makes a reply without "code" compare unequal instead of throwing.
    if (!reply || !reply->is_object() || reply->value("code", nlohmann::json()) != "GetServerTime") co_return;
    // 2^63 and above pass as integers too, and would wrap to a clock before 1970.
    int64_t time = 0;
    if (!plat::GetInt64(*reply, "serverTime", time)) {
        plat::Log::Error("ServerTime: reply without a whole serverTime, local estimate kept");
        co_return;
    }
    if (DataPool::instance) DataPool::instance->SetServerTime(time);
    oaidDue_ = true;
    SendOaidOnceAllowed();
}

// Called both when the server time arrives and when the privacy rules are accepted, in whichever
// order they happen. The first caller finds one flag missing and returns; the second sends.
// Clearing `oaidDue_` keeps a further call from sending again.
void FirstPanel::SendOaidOnceAllowed() {
    if (!oaidDue_ || !privacyAccepted_) return;
    oaidDue_ = false;
    MobileMessageTool::SendMessage(MobileMessageTool::Request_GetOAID, "");
}

// Ends the logo time. A stored "privateRule" counts as earlier consent and skips the panel.
void FirstPanel::StartGame(const EventParam&) {
    ScreenKit::Show(makerLogo, false);
    if (!localStorage::getItem("privateRule").empty()) {
        OnPrivateRulePanelClose();
        return;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::PrivateRulePanel);
    PrivateRulePanel* panel = go ? go->GetComponent<PrivateRulePanel>() : nullptr;
    if (!panel) {
        plat::Log::Error("FirstPanel: the privacy rules cannot be shown; start-up waits");
        // Nothing else leads on to the SDK start and the update, so without the panel start-up
        // stays here rather than passing the gate without consent.
        return;
    }
    // The callback may come after this panel is destroyed, so it holds a `Ref` and checks it
    // instead of capturing `this`.
    plat::Ref<FirstPanel> self(this);
    panel->Create(CallFunction::Keyed(this, 1176, [self] {
        if (FirstPanel* p = self.Get()) p->OnPrivateRulePanelClose();
    }));
}

// The point where consent takes effect: the flag must be set before `SendOaidOnceAllowed`, which
// would otherwise return, and the SDK start is sent ahead of the OAID request.
void FirstPanel::OnPrivateRulePanelClose() {
    privacyAccepted_ = true;
    MobileMessageTool::SendMessage(MobileMessageTool::Request_InitSDK, "");
    SendOaidOnceAllowed();
    StartTask(GetUpdate());
}

// Reads the second line and its first two comma-separated fields; "false,true" there means not in
// review, with `if18` set. Only the exact word "true" counts as true, so "True" or "true " reads
// as false. On failure the outputs are untouched.
bool FirstPanel::ParseReview(const std::string& body, bool& inReview, bool& if18) {
    if (plat::Utf::Utf16Length(body) > 3) {
        const std::vector<std::string> lines = plat::Split(body, "\r\n");
        if (lines.size() >= 2) {
            const std::vector<std::string> fields = plat::Split(lines[1], ",");
            if (fields.size() >= 2) {
                inReview = fields[0] == "true";
                if18 = fields[1] == "true";
                return true;
            }
        }
    }
    plat::Log::Error("Review file holds no verdict, ignored");
    return false;
}

// Only the official iOS build asks for a review verdict. A failed or unreadable answer leaves the
// `GameMain` settings as they were, and the version check follows in every case.
plat::Task FirstPanel::GetUpdate() {
    ScreenKit::Show(objTitle, true);
    GameMain* gm = GameMain::instance;
    if (gm && gm->platId == PlatDefine::Plat_IOS_Offical) {
        // The random query makes each address different, so a cache keyed by the full address does
        // not answer with an old copy.
        auto request = plat::HttpClient::Instance().Get(UrlTool::GetUpdateUrl() + "inReview" +
                                                        std::to_string(gm->iosSmallVersion) + ".txt?a=" +
                                                        RemoteText::RandomQuery(0, 99999999));
        co_await plat::WaitFor(request);
        if (!RemoteText::Finished(*request, "Review file")) {
            ScreenKit::Tip(kNetTip);
        } else if (RemoteText::Fetched(*request, "Review file")) {
            bool review = false, if18 = true;
            if (ParseReview(request->Body(), review, if18) && GameMain::instance) {
                GameMain* g = GameMain::instance;
                g->inReview = review;
                g->if18 = if18;
                // During review the built-in server list is used and the real-name check is
                // switched off; otherwise both are the other way round.
                g->loadServerFromServer = !review;
                if (FangChenMiHelper::instance) FangChenMiHelper::instance->realNameEnable = !review;
            }
        }
    }
    StartTask(CheckPackageVersion());
}

// Learns the newest package version and notices when the installed package has changed since the
// last run. A request that did not finish stops the chain here until the player chooses to retry.
plat::Task FirstPanel::CheckPackageVersion() {
    auto request =
        plat::HttpClient::Instance().Get(UrlTool::GetPackageUrl() + "packageVersion.txt?a=" + RemoteText::RandomQuery(0, 99999999));
    co_await plat::WaitFor(request);
    if (!RemoteText::Finished(*request, "Package version")) {
        ScreenKit::Tip(kNetTip);
        OfferVersionRetry();
        co_return;
    }
    // An unreadable body counts as version 1, so a garbled file does not by itself stop start-up;
    // `UpdateFinish` prompts only when the installed version is below this number.
    if (!plat::ParseWhole(Trim(request->Body()), version)) version = 1;

    const int packageVersion = GameMain::instance ? GameMain::instance->packageVersion : 1;
    const std::string last = localStorage::getItem("lastVersion");
    int lastVersion = 0;
    // With "3" stored and package 4 installed, the recorded resource versions are reset:
    // "maxVersion" goes back to the package's start version and "streamVersion" is cleared.
    // Unreadable text counts as a change too, while an empty value, as on a first run, resets
    // nothing.
    if (!last.empty() && (!plat::ParseWhole(std::string_view(last), lastVersion) || lastVersion != packageVersion)) {
        localStorage::setItem("maxVersion", GameMain::instance ? GameMain::instance->startVersion : "");
        localStorage::setItem("streamVersion", "");
    }
    // Written after the comparison; earlier, it would hide the change being looked for.
    localStorage::setItem("lastVersion", std::to_string(packageVersion));
    Init();
}

// Retrying starts the whole version check again, so another failure brings the question back.
// Cancelling has an empty callback and does not continue start-up.
void FirstPanel::OfferVersionRetry() {
    UIManager* ui = Ui();
    if (!ui) return;
    plat::Ref<FirstPanel> self(this);
    ui->CreateConfirmPanel(kRetryQuestion, CallBackFunctionWithObject::Keyed(this, 3, [self](const EventParam&) {
                               if (FirstPanel* p = self.Get()) p->StartTask(p->CheckPackageVersion());
                           }),
                           {}, CallBackFunctionWithObject(), {}, "提示", "重试", "取消");
}

// Branches on `firstInit`: the manifest, the update, the sound effects and the first tables are
// handled only then, while later visits go straight to `UpdateFinish`. Music and the login talk
// start on both paths.
void FirstPanel::Init(plat::GameObject*) {
    GameMain* gm = GameMain::instance;
    if (gm && gm->firstInit) {
        BundleResManager::LoadManifest();
        // A build in review skips the update and finishes at once, so the `UPDATE_FINISH` listener
        // is not needed.
        if (gm->inReview) {
            UpdateFinish({});
        } else if (EventCenter* evt = EventCenter::instance) {
            // Both listeners are in place before `StartUpdate`, so an event raised during that
            // very call is not missed.
            evt->AddListener(GameEventTypeDefine::UPDATE_FINISH, CallBackFunctionWithObject(this, &FirstPanel::UpdateFinish));
            evt->AddListener(GameEventTypeDefine::UPDATE_PROGRESS, CallBackFunctionWithObject(this, &FirstPanel::UpdateProgress));
            listeningUpdate_ = true;
            gameObject()->AddComponent<UpdateBundleTool>()->StartUpdate();
        }
        if (AudioManager::instance) AudioManager::instance->InitYinXiao("music/ConfigStartScene");
        if (StaticDataPool::instance) StaticDataPool::instance->InitFirtTable();
    } else {
        UpdateFinish({});
    }
    if (AudioManager::instance) AudioManager::instance->PlayYinYue("fenzhan3");
    if (loginTalkComponent) loginTalkComponent->Init();
}

// Parses three whole numbers separated by "#" and writes the outputs only when all three are
// valid. "1#30#120" gives 30 * 100 / 120 = 25 and the download label with "25%"; kind 0 gives the
// checking label.
std::string FirstPanel::ProgressLabel(const std::string& progress, int* current, int* total) {
    const std::vector<std::string> parts = plat::Split(progress, "#");
    int kind = 0, now = 0, all = 0;
    if (parts.size() != 3 || !plat::ParseWhole(std::string_view(parts[0]), kind) || !plat::ParseWhole(std::string_view(parts[1]), now) ||
        !plat::ParseWhole(std::string_view(parts[2]), all))
        return {};
    if (current) *current = now;
    if (total) *total = all;
    // A total of 0 shows 0% instead of dividing by zero. The product is formed in 64 bits, since a
    // count of 30,000,000 times 100 no longer fits in an int.
    const int64_t percent = all == 0 ? 0 : int64_t(now) * 100 / all;
    return std::string(kind == 0 ? "正在检查配置: " : "正在下载更新: ") + std::to_string(percent) + "%";
}

void FirstPanel::UpdateProgress(const EventParam& obj) {
    // The pointer form of `any_cast` yields null for another payload type instead of throwing, and
    // null then ends in the same error branch as malformed text.
    const std::string* text = std::any_cast<std::string>(&obj);
    int now = 0, all = 0;
    const std::string label = text ? ProgressLabel(*text, &now, &all) : std::string();
    if (label.empty()) {
        plat::Log::Error("FirstPanel: update progress unreadable, ignored");
        return;
    }
    if (!rateBar) return;
    rateBar->gameObject()->SetActive(true);
    rateBar->UpdateView(now, all);
    if (rateBar->txt) rateBar->txt->SetText(label);
}

// Common end of the update, review and return paths. `LoadConfig` must come first, because the
// buttons shown below depend on the restored user name.
void FirstPanel::UpdateFinish(const EventParam&) {
    updateOk = true;
    LoadConfig();
    ScreenKit::Open(PANEL_ID::SystemGongGaoPanel);
    GameMain* gm = GameMain::instance;
    if (gm && gm->packageVersion < version) ScreenKit::Open(PANEL_ID::CheckUpdatePanel);
    if (gm && SignsInHere(gm->platId)) {
        // A saved name brings up start and switch; without one the plain sign-in control `txt`
        // appears instead.
        const bool saved = DataPool::instance && !DataPool::instance->configVo.userName.empty();
        ScreenKit::Show(txt, !saved);
        ScreenKit::Show(btnStart, saved);
        ScreenKit::Show(btnSwitch, saved);
    }
    if (rateBar) rateBar->gameObject()->SetActive(false);
    StartTask(initServerList());
    ScreenKit::Open(PANEL_ID::AgeTipPanel);
}

// Fills the shared account settings from the saved file, or blanks them when it cannot be loaded,
// so that no values of an earlier session remain.
void FirstPanel::LoadConfig() {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    // The account panel owns the file's format, and moves a password saved in the clear by an
    // older version into the credential store.
    if (!SavedAccount::LoadConfig()) {
        ConfigVo& c = pool->configVo;
        c.userName.clear();
        c.password.clear();
        c.savedPasswordUnread = false;
        c.openId.clear();
        c.serverId = 0;
    }
    const GameMain* gm = GameMain::instance;
    // Agreement is presumed only when a user name was restored and the build does not carry this
    // one advertising tag.
    SavedAccount::blAgreement = !pool->configVo.userName.empty() && !(gm && gm->adTag == TagDefine::DouYinXiaZai1);
}

// Tries the platform's own list, then that of `Plat_NONE`, and returns the first text asset found.
// Assets of another kind are passed over; if neither fits, the result is empty and the error is
// logged.
std::string FirstPanel::BuiltInServerList(int platId) {
    for (const PlatDefine p : {PlatDefine(platId), PlatDefine::Plat_NONE}) {
        const AssetPtr asset =
            ResourceManager::StartLoadResource(std::string("ServerLists/ServerList_") + PlatConfig::PlatDefineName(p));
        if (asset && asset->kind == plat::AssetKind::Text) return asset->data;
    }
    plat::Log::Error("Built-in server list missing");
    return {};
}

// Obtains the list text, builds the pool, hands it to `LoginManager` and picks the server to
// connect to. Downloaded text has two fallbacks: one when the request fails, one when the text
// holds no usable server.
plat::Task FirstPanel::initServerList() {
    GameMain* gm = GameMain::instance;
    const int platId = gm ? int(gm->platId) : 0;
    if (gm && gm->loadServerFromServer) {
        const std::string url = PlatConfig::ServerUrl();
        plat::Log::Info(url);
        auto request = plat::HttpClient::Instance().Get(url);
        co_await plat::WaitFor(request);
        // A list that could not be fetched at all is as unusable as an error page.
        if (request->Succeeded()) strServerList = request->Body();
        else {
            plat::Log::Error("Server list not fetched, using the built-in one");
            strServerList = BuiltInServerList(platId);
        }
    } else {
        strServerList = BuiltInServerList(platId);
        // Gives this branch a suspension as well, so the rest runs no earlier than the end of the
        // frame.
        co_await plat::EndOfFrame{};
    }
    // Read again because `GameMain` may have gone during the wait; the earlier pointer must not be
    // used past this point.
    gm = GameMain::instance;
    const int serverType = gm ? gm->serverType : 0;

    staticServerListPool = MakeServerListPool(strServerList, serverType);
    if (staticServerListPool->serverList.empty() && gm && gm->loadServerFromServer) {
        // A downloaded list without a server of this build would leave nothing to connect to.
        plat::Log::Error("Downloaded server list has no server of type " + std::to_string(serverType) +
                         ", using the built-in one");
        strServerList = BuiltInServerList(platId);
        staticServerListPool = MakeServerListPool(strServerList, serverType);
    }
    // Published before `CheckServerState` is called below, so the login manager already has the
    // new pool by then.
    LoginManager::staticServerListPool = staticServerListPool;

    const int savedId = DataPool::instance ? DataPool::instance->configVo.serverId : 0;
    // The server saved with the account wins; if its id is not in the list, the first entry is
    // taken. `chosen` points to data reached through the pool, which the member keeps alive.
    const StaticServerListVo* chosen = staticServerListPool->GetStaticDataVo(serverType, savedId);
    if (!chosen && !staticServerListPool->serverList.empty()) chosen = &staticServerListPool->serverList.front();
    if (chosen) {
        if (DataPool::instance) {
            DataPool::instance->logicIp = chosen->ip;
            DataPool::instance->logicPort = chosen->port;
        }
        if (gm) gm->serverVo = *chosen;
    } else {
        plat::Log::Error("Server list holds no server of type " + std::to_string(serverType));
    }
    if (LoginManager::loginInstance) LoginManager::loginInstance->CheckServerState();
}

// Picks the action by the button's name. Every click first clears `quickLogin`, so only the start
// branch leaves it set and a mark from an earlier press does not carry over.
void FirstPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    LoginManager* login = LoginManager::loginInstance;
    if (login) login->quickLogin = false;
    const std::string& name = btn->name();
    UIManager* ui = Ui();
    if (name == "txt") {
        // While the `testLua` object is active, this control opens and closes the test panel
        // instead of leading to sign-in.
        if (testLua && testLua->activeSelf()) {
            testLuaPanel = !testLuaPanel;
            if (ui && testLuaPanel) ui->AddLuaPanel(kTestLuaPanelId, kTestLuaPanelPath);
            else if (ui) ui->DestroyInt(kTestLuaPanelId);
        } else if (updateOk) {
            ScreenKit::Show(txt, false);
            ScreenKit::Open(PANEL_ID::NewLoginPanel);
        }
    } else if (name == "btnStart") {
        if (checkAgreement && !checkAgreement->Selected()) {
            ScreenKit::Tip(kAgreementTip);
            return;
        }
        const ConfigVo* c = DataPool::instance ? &DataPool::instance->configVo : nullptr;
        // Must come before the general empty-password case below, which would treat the account as
        // having no password.
        if (c && c->password.empty() && c->savedPasswordUnread) {
            AskForUnreadPassword();
            return;
        }
        if (login) {
            login->quickLogin = true;
            login->CheckServerState();
        }
        if (!c) return;
        // A saved password signs in through `LoginManager`, by open id if there is one, else by
        // user name. Without a password the game server is linked directly under the name.
        if (!c->password.empty()) {
            if (!login) {
                plat::Log::Error("FirstPanel: no login manager in this scene, cannot sign in");
                return;
            }
            if (!c->openId.empty()) {
                login->SendLoginPkt(c->openId, c->password, "login");
            } else {
                // The "ioslogin" kind is for the test platform and for an official iOS build in
                // review; other builds send "login", and so does every sign-in by open id.
                const GameMain* gm = GameMain::instance;
                const bool ios = gm && (gm->platId == PlatDefine::Plat_Test ||
                                        (gm->platId == PlatDefine::Plat_IOS_Offical && gm->inReview));
                login->SendLoginPkt(c->userName, c->password, ios ? "ioslogin" : "login");
            }
        } else {
            ShowLoginEft({});
            // The handle is created once and reused on later presses, so each names the same timed
            // call.
            if (!linkCall_) linkCall_ = TimeLineCall(this, &FirstPanel::LinkSavedAccount);
            if (TimeLine* tl = TimeLine::GetInstance()) tl->AddTimeEvent(linkCall_, kLinkDelaySeconds, {}, gameObject());
        }
    } else if (name == "btnSwitch") {
        ScreenKit::Open(PANEL_ID::NewLoginPanel);
        ScreenKit::Show(btnStart, false);
        ScreenKit::Show(btnSwitch, false);
    } else if (name == "btnAgreement") {
        ScreenKit::Open(PANEL_ID::AgreementPanel);
    } else if (name == "btnTest") {
        ScreenKit::Open(PANEL_ID::TestSpineEffectPanel);
    }
}

// A password that may be saved but could not be read is never taken for "none saved": that would
// link the game server with the bare name. The player types it, as at a first sign-in.
void FirstPanel::AskForUnreadPassword() {
    plat::Log::Info("FirstPanel: the saved password could not be read; the sign-in form asks for it");
    ScreenKit::Tip(kKeyringSilentTip);
    ScreenKit::Open(PANEL_ID::LoginPanel);
    ScreenKit::Show(btnStart, false);
    ScreenKit::Show(btnSwitch, false);
}

// Runs from the timer after the press, so the singletons are checked again and the user name is
// the one held at that moment. `loginName` is set before the link is started.
void FirstPanel::LinkSavedAccount(const EventParam&) {
    GameMain* gm = GameMain::instance;
    if (!gm || !DataPool::instance) return;
    gm->loginName = DataPool::instance->configVo.userName;
    gm->LinkServer();
}

// Reached both by the event and by a direct call from the start button. The callable given to
// `Dispatch` is empty, so this method adds no action of its own.
void FirstPanel::ShowLoginEft(const EventParam&) {
    Dispatch("ShowLoginEft", [] {});
}
