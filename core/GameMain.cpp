/*
 * Owns the game's services and drives them from one per-frame tick: timers, frame callbacks,
 * player data, the socket and the script clock. The constructor builds the services, OnCreated
 * publishes the shared pointers and loads settings, and Start subscribes to the connect event.
 * Connection changes arrive as flags, set by NetConnect and UpdateNet, which Update turns into a
 * login packet or a question about re-linking. The answer leads to LinkAgain or Quit, which both
 * destroy the connection and initialise the player data again. The remaining methods keep settings
 * as lines of text and pass native messages on.
 */
#include "core/GameMain.h"

#include <nlohmann/json.hpp>

#include "core/BasePacket.h"
#include "core/ConfigVo.h"
#include "core/MyDateTime.h"
#include "core/Tools.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/FrameCenterManager.h"
#include "core/GameSettings.h"
#include "core/GameEventTypeDefine.h"
#include "core/IUIManager.h"
#include "core/LoginPacket.h"
#include "core/MobileMessageTool.h"
#include "core/NetWebSocket.h"
#include "core/SDKManager.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/text/ParseWhole.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/ScriptEnv.h"
#include "platform/text/Utf.h"


GameMain* GameMain::instance = nullptr;
std::string GameMain::CurLoadLevelName;
GameMainServiceFactories GameMain::serviceFactories;

namespace {
constexpr const char* kSessionName = "logicserver";

void RegisterNativeCallbacks() {
    // The constructor calls this for every GameMain, while the handlers are registered once per
    // process.
    static std::once_flag once;
    std::call_once(once, [] {
        using plat::Messages;
        Messages::Register<GameMain>("GetMobileMessage", &GameMain::GetMobileMessage);
        Messages::Register<GameMain>("OnSDKExitResult", &GameMain::OnSDKExitResult);
        Messages::Register<GameMain>("OnSDKLoginResult", &GameMain::OnSDKLoginResult);
        Messages::Register<GameMain>("OnSDKPayResult", &GameMain::OnSDKPayResult);
        Messages::Register<GameMain>("OnSDKChargeResult", &GameMain::OnSDKChargeResult);
        Messages::Register<GameMain>("OnSDKExtendResult", &GameMain::OnSDKExtendResult);
        Messages::Register<GameMain>("OnSDKRealNameResult", &GameMain::OnSDKRealNameResult);
    });
}

template <class T>
OwnedService<T> Made(const std::function<OwnedService<T>()>& factory) {
    // A factory that was not set gives an empty service, not an error, so the members made this
    // way may be null.
    return factory ? factory() : OwnedService<T>();
}

double RealNow() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().realtimeSinceStartup : 0.0;
}
} // namespace

GameMain::GameMain() {
    RegisterNativeCallbacks();
    evt = std::make_unique<EventCenter>();
    dataPool = std::make_unique<DataPool>();
    frameCenter = std::make_unique<FrameCenterManager>();
    fixFrameCenter = std::make_unique<FrameCenterManager>();
    staticDataPool = Made(serviceFactories.staticDataPool);
    activePool = Made(serviceFactories.activePool);
    resloadPool = Made(serviceFactories.resloadPool);
    timeLine = std::make_unique<TimeLine>();
    talkingDataManager = Made(serviceFactories.talkingDataManager);
    net = std::make_unique<NetWebSocket>(kSessionName);
    // Must come before OnCreated, which picks the channel by platId.
    ReadBuildFacts();
}

void GameMain::ReadBuildFacts() {
    // The build's platform and content facts; a build without the key keeps the built-in value.
    GameSettings& s = GameSettings::Instance();
    const int plat = s.GetInt("platId", int(platId));
    // Tested as an int before the cast, so that a setting outside the enum's first and last values
    // leaves platId as it was.
    if (plat >= int(PlatDefine::Plat_NONE) && plat <= int(PlatDefine::Plat_HuYu)) platId = PlatDefine(plat);
    else plat::Log::Error("Setting platId " + std::to_string(plat) + " is no platform; keeping " + std::to_string(int(platId)));
    serverType = s.GetInt("serverType", serverType);
    packageVersion = s.GetInt("packageVersion", packageVersion);
    iosSmallVersion = s.GetInt("iosSmallVersion", iosSmallVersion);
    startVersion = s.GetString("startVersion", startVersion);
    loadServerFromServer = s.GetBool("loadServerFromServer", loadServerFromServer);
}

GameMain::~GameMain() {
    // Sockets first: none of their callbacks may reach a half-destroyed root.
    net.reset();
    NetWebSocket::DropClosingSockets();
    // Cleared only while they point at this object's own centres, so destroying a second GameMain
    // leaves the pointers of another one alone.
    if (FrameCenterManager::instance == frameCenter.get()) FrameCenterManager::instance = nullptr;
    if (FrameCenterManager::fixInstance == fixFrameCenter.get()) FrameCenterManager::fixInstance = nullptr;
    if (instance == this) instance = nullptr;
}

void GameMain::OnCreated() {
    targetFrameRate = 60;
    channelId = "0";
    // The desktop player: a phone-shaped window.
    windowWidth = 720;
    windowHeight = 1280;
    fullScreen = false;
    // The first GameMain made stays the shared one; a later one does not replace it.
    if (!instance) instance = this;
    sdkManager = std::make_unique<SDKManager>();
    // These replace the centres made in the constructor, and callbacks added to the old ones go
    // with them. The shared pointers below must be set after this step, or they would point at
    // freed objects.
    frameCenter = std::make_unique<FrameCenterManager>();
    fixFrameCenter = std::make_unique<FrameCenterManager>();
    FrameCenterManager::instance = frameCenter.get();
    FrameCenterManager::fixInstance = fixFrameCenter.get();
    if (gameObject() && gameObject()->runtime()) gameObject()->runtime()->DontDestroyOnLoad(gameObject()->Root());
    LoadMusicConfig();
    MobileMessageTool::SendMessage(MobileMessageTool::Request_GetNotchSize, "");
    MobileMessageTool::SendMessage(MobileMessageTool::Request_GetQQInstalled, "");
    MobileMessageTool::SendMessage(MobileMessageTool::Request_GetWeiXinInstalled, "");
    MobileMessageTool::SendMessage(MobileMessageTool::Request_GetDeviceID, "");
    MobileMessageTool::SendMessage(MobileMessageTool::Request_GetCAID, "");
    // The channel is fixed for this platform, while Plat_QuDao asks the host for it. Otherwise "0"
    // stays, as set above.
    if (platId == PlatDefine::Plat_HaoYouKuaiBao) channelId = "HaoYouKuaiBao";
    if (platId == PlatDefine::Plat_QuDao) MobileMessageTool::SendMessage(MobileMessageTool::Request_GetChannelID, "");
}

void GameMain::Start() {
    // Opens the first window of the frame-rate count in Update.
    lastInterval = RealNow();
    frames = 0;
    runInBackground = true;
    neverSleep = true;
    // The script environment counts its seconds from start-up, as this object's tick does.
    plat::ScriptEnv::Shared().Tick(0.0);
    evt->AddListener(GameEventTypeDefine::NetConnect, CallBackFunctionWithObject(this, &GameMain::NetConnect));
    // Tells OnDestroyed that there is a listener to take off; without Start there is none.
    listening_ = true;
}

// The timers, frame callbacks, player data and socket run before the connected flag is looked at,
// so a connect event raised by one of them sends the login in the same frame.
void GameMain::Update() {
    plat::Runtime* rt = gameObject()->runtime();
    frames += 1;
    timeLine->Update();
    frameCenter->Update();

    const double now = RealNow();
    // The rate is an average over the window: 30 frames in 0.5 seconds give 60. The window then
    // starts anew from now.
    if (now > lastInterval + updateInterval) {
        fps = float(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }

    // The back key closes the top panel if there is one to close. If not, it cancels an open
    // confirm panel, and only with neither does it ask about leaving the game.
    if (rt->input().backPressed()) {
        IUIManager* ui = IUIManager::instance;
        if (!ui || !ui->DestroyTopPanel()) {
            if (!ui || !ui->HasConfirmPanel())
                EscClick();
            else
                ui->PressConfirmCancel();
        }
    }

    if (rt->input().KeyPressed("s")) net->SaveData();

    dataPool->Update();
    net->HeatUpdate();
    CheckNet();

    if (connected) {
        // Cleared before sending, so several connect events since the last frame still lead to one
        // login packet.
        connected = false;
        plat::Log::Info("Go Login");
        LoginPacket login;
        login.userName = loginName;
        login.plat = serverType;
        login.year = age;
        // An advertising tag, when set, goes out in place of the channel id.
        login.chanelId = adTag.empty() ? channelId : adTag;
        Send(login);
    }

    const double real = RealNow();
    // The script clock gets the absolute time, not a difference, and a long frame gives it one
    // tick, not several to catch up.
    if (real - lastLuaTickTime > luaTickDuration) {
        lastLuaTickTime = real;
        plat::ScriptEnv::Shared().Tick(real);
    }
}

void GameMain::FixedUpdate() { fixFrameCenter->Update(); }

void GameMain::OnDestroyed() {
    // Also closes the connection when the object goes away without OnApplicationQuit.
    DestroyNet();
    if (listening_)
        evt->RemoveListener(GameEventTypeDefine::NetConnect, CallBackFunctionWithObject(this, &GameMain::NetConnect));
    listening_ = false;
}

void GameMain::OnApplicationQuit() { DestroyNet(); }

// Stamps the send time that CheckReconnect compares; SendStringPacket does not.
void GameMain::Send(BasePacket& pkt) {
    net->SendPacket(pkt);
    sendPktTime = GameTimeNow();
}

void GameMain::SendStringPacket(const std::string& text) { net->SendPacket(text); }

void GameMain::SendLogPkt(const std::string&) {}

void GameMain::SendPkt(const std::string& url) { StartTask(Fetch(url)); }

// url is taken by value because the coroutine can outlive the caller's string; a reference could
// dangle once it has been suspended.
plat::Task GameMain::Fetch(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    plat::Log::Info(request->Error().empty() ? request->Body() : request->Error());
}

void GameMain::GetServerTimeWithOutLogin() {}

void GameMain::ExitGame() {
    // There is no host activity off the phone: the application quits.
    if (plat::Runtime* rt = plat::Runtime::Current()) rt->Quit();
}

// On Plat_QuDao the SDK is asked to handle leaving, and no panel is raised here even when there is
// no SDKManager. Elsewhere the player is asked, and only the confirm button quits.
void GameMain::EscClick() {
    if (instance && instance->platId == PlatDefine::Plat_QuDao) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("Exit", "");
        return;
    }
    if (!IUIManager::instance) return;
    IUIManager::instance->CreateTopConfirmPanel(
        "是否要退出游戏?", CallBackFunctionWithObject::Keyed(nullptr, 1, [](const EventParam&) { ExitGame(); }), {},
        CallBackFunctionWithObject(), {}, "提示", "确认", "取消");
}

// Goes back to the restart scene, the process stays alive. The connection is destroyed before the
// player data is initialised, as in LinkAgain.
void GameMain::Quit(const EventParam&) {
    dataPool->firstLoginIn = true;
    firstInit = false;
    forceOut = true;
    DestroyNet();
    dataPool->Init();
    timeLine->Clear();
    CurLoadLevelName = "RestartScene";
    if (plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr)
        if (!rt->LoadScene("RestartScene")) plat::Log::Error("Scene RestartScene missing");
    localStorage::setItem("logoutTime", std::to_string(dataPool->GetServerTime()));
}

// Only notes the connection; Update sends the login packet.
void GameMain::NetConnect(const EventParam&) {
    connected = true;
    if (IUIManager::instance) IUIManager::instance->RemoveRelinkPanel();
}

void GameMain::LinkServer() { net->LinkGame(dataPool->logicIp, dataPool->logicPort); }

// The order matters: LinkServer reads the address and port from dataPool, so it uses them as Init
// leaves them.
void GameMain::LinkAgain(const EventParam&) {
    DestroyNet();
    firstInit = false;
    dataPool->Init();
    LinkServer();
    // The player sees that the game is re-linking until the login reply or the next question.
    if (IUIManager::instance) IUIManager::instance->AddRelinkPanel();
}

void GameMain::DestroyNet() {
    // Zero means that nothing has been sent or received, so CheckReconnect does nothing until both
    // times are set again.
    sendPktTime = 0;
    receivePktTime = 0;
    net->Destroy();
}

// Unlike DestroyNet, this makes a new socket object and leaves the packet times as they are.
void GameMain::DestroyLogicNet() {
    net->Destroy();
    net = std::make_unique<NetWebSocket>(kSessionName);
}

// Only records the loss under the lock; the player is asked later, when Update reaches CheckNet.
void GameMain::UpdateNet(bool lost, const std::string& name) {
    std::lock_guard lock(lockObject);
    neterrorserver = name;
    tipNetError = lost;
}

void GameMain::CheckNet() {
    std::lock_guard lock(lockObject);
    if (tipNetError) {
        tipNetError = false;
        // Runs with lockObject held, so an UpdateNet call from another thread waits until the
        // question has been put up.
        CheckRelink();
    }
}

void GameMain::CheckRelink(const EventParam&) {
    if (IUIManager::instance) IUIManager::instance->RemoveRelinkPanel();
    // With tixiaxian set there is no question, and ifLinkAgain keeps its value.
    if (dataPool->tixiaxian) return;
    if (ifLinkAgain && IUIManager::instance)
        IUIManager::instance->CreateTopConfirmPanel("网络连接断开,是否重新连接？", CallBackFunctionWithObject(this, &GameMain::LinkAgain),
                                                    {}, CallBackFunctionWithObject(this, &GameMain::Quit), {}, "提示",
                                                    "确认", "取消");
    // Set back after each pass that gets here, so a false value holds back one question, not the
    // later ones.
    ifLinkAgain = true;
}

// Drops a connection that has gone silent after a send: sent at 100 and last received at 90, it is
// dropped once the time passes 100 + reconnectTime. A receive time equal to or later than the send
// time keeps it.
void GameMain::CheckReconnect() {
    if (!net->Connected() || platId != PlatDefine::Plat_IOS_Offical || sendPktTime == 0 || receivePktTime == 0) return;
    if (GameTimeNow() - sendPktTime > reconnectTime && receivePktTime < sendPktTime) DestroyNet();
}

namespace {
constexpr const char* kMusicConfig = "musicConfig";
constexpr const char* kEftConfig = "eftConfig";
constexpr const char* kYuYinConfig = "yuyinConfig";
constexpr const char* kBuZhenConfig = "buzhenConfig";

// The settings of the current player-data root; none (logged) before it exists.
ConfigVo* Config(const char* file) {
    if (DataPool::instance) return &DataPool::instance->configVo;
    plat::Log::Error(std::string("Settings file ") + file + ": no player data");
    return nullptr;
}

// Puts the break between lines, not after the last, and keeps empty ones, because the loaders go
// by position: {"1", "", "0"} is written as three lines with the middle one empty.
void WriteLines(const char* file, std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    Tools::CreateFile("", file, text);
}

// The role id in front gives each role its own counters: role 42 uses "42timesConfig".
std::string TimesFile(const DataPool& pool) { return std::to_string(pool.roleId) + "timesConfig"; }

bool SameDay(const MyDateTime& a, const MyDateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
} // namespace

// Each file may be missing or short: a value is taken only if its line exists, otherwise the
// setting keeps what it had.
void GameMain::LoadMusicConfig() {
    ConfigVo* c = &dataPool->configVo;
    auto lines = Tools::LoadFile("", kMusicConfig);
    if (lines.size() >= 1) c->yinyue = lines[0];
    if (lines.size() >= 2) c->yinxiao = lines[1];
    lines = Tools::LoadFile("", kEftConfig);
    // The first two lines count only together, while the third is optional, so a two-line file
    // leaves showHpText unchanged.
    if (lines.size() >= 2) {
        c->showeffect = lines[0];
        c->showhp = lines[1];
    }
    if (lines.size() >= 3) c->showHpText = lines[2];
    lines = Tools::LoadFile("", kYuYinConfig);
    if (lines.size() >= 1) c->maikefeng = lines[0];
    if (lines.size() >= 2) c->yangshengqi = lines[1];
    lines = Tools::LoadFile("", kBuZhenConfig);
    if (lines.size() >= 1) c->buzhen = lines[0];
}

void GameMain::SaveMusicConfig() {
    if (ConfigVo* c = Config(kMusicConfig)) WriteLines(kMusicConfig, {c->yinyue, c->yinxiao});
}

void GameMain::SaveEftConfig() {
    if (ConfigVo* c = Config(kEftConfig)) WriteLines(kEftConfig, {c->showeffect, c->showhp, c->showHpText});
}

void GameMain::SaveYuYinConfig() {
    if (ConfigVo* c = Config(kYuYinConfig)) WriteLines(kYuYinConfig, {c->maikefeng, c->yangshengqi});
}

void GameMain::SaveBuZhenConfig(const std::string& strs) {
    // Four UTF-16 units or fewer are neither stored nor written: "1234" is ignored, "12345" is
    // saved.
    if (plat::Utf::Utf16Length(strs) <= 4) return;
    ConfigVo* c = Config(kBuZhenConfig);
    if (!c) return;
    plat::Log::Info(strs);
    c->buzhen = strs;
    WriteLines(kBuZhenConfig, {strs});
}

void GameMain::LoadTimesConfig() {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    const std::string file = TimesFile(*pool);
    const auto lines = Tools::LoadFile("", file);
    // The save time is the fourth line; without it the day cannot be compared, so the counters
    // stay as they are.
    if (lines.size() < 4) return;
    int64_t saved = 0;
    if (!plat::ParseWhole(lines[3], saved)) {
        plat::Log::Error("Settings file " + file + ": save time unreadable, counters kept");
        return;
    }
    ConfigVo& c = pool->configVo;
    // Compares calendar dates, not elapsed time, so a save made just before midnight is already
    // out of date a few minutes later. The counters then start afresh and the saved ones are not
    // used.
    if (!SameDay(MyDateTime(saved / 1000, 8), MyDateTime(pool->GetServerTime() / 1000, 8))) {
        c.shuaxinTimes = 20;
        c.chouquGoldTimes = c.chouquRmbTimes = c.chouquGoldOneTimes = c.chouquRmbOneTimes = c.lingdiGouMaiTimes = 3;
        return;
    }
    // Read every counter first, so that a damaged file changes nothing.
    int v[7] = {c.shuaxinTimes, c.chouquGoldTimes, c.chouquRmbTimes, 0, c.chouquGoldOneTimes, c.chouquRmbOneTimes, 3};
    // Index 3 is the save time, parsed above. A missing or empty seventh line leaves the 3 already
    // in v, so a six-line file gives lingdiGouMaiTimes 3. Lines after the seventh are ignored.
    for (size_t i = 0; i < lines.size() && i < 7; ++i) {
        if (i == 3 || (i == 6 && lines[i].empty())) continue;
        if (!plat::ParseWhole(lines[i], v[i])) {
            plat::Log::Error("Settings file " + file + ": line " + std::to_string(i + 1) + " unreadable, counters kept");
            return;
        }
    }
    c.shuaxinTimes = v[0];
    c.chouquGoldTimes = v[1];
    c.chouquRmbTimes = v[2];
    c.chouquGoldOneTimes = v[4];
    c.chouquRmbOneTimes = v[5];
    c.lingdiGouMaiTimes = v[6];
}

void GameMain::SaveTimesConfig() {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    const ConfigVo& c = pool->configVo;
    const auto n = [](auto x) { return std::to_string(x); };
    // The order is the file format: LoadTimesConfig expects the server time fourth and
    // lingdiGouMaiTimes seventh, so a new counter belongs at the end.
    WriteLines(TimesFile(*pool).c_str(),
               {n(c.shuaxinTimes), n(c.chouquGoldTimes), n(c.chouquRmbTimes), n(pool->GetServerTime()),
                n(c.chouquGoldOneTimes), n(c.chouquRmbOneTimes), n(c.lingdiGouMaiTimes)});
}

// Splits at "%%" and passes on the first two parts: "5%%ok%%x" calls code "5" with "ok" and
// ignores the rest. Without a separator the whole message is the code and the argument is empty.
void GameMain::GetMobileMessage(const std::string& msg) {
    const size_t sep = msg.find("%%");
    if (sep == std::string::npos) return MobileMessageTool::CallFunc(msg, "");
    const std::string code = msg.substr(0, sep);
    const size_t from = sep + 2;
    const size_t next = msg.find("%%", from);
    MobileMessageTool::CallFunc(code, msg.substr(from, next == std::string::npos ? std::string::npos : next - from));
}

void GameMain::OnSDKExitResult(const std::string& text) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("OnSDKExitResult", text);
}

// The platform decides which helper gets the reply; on one that is neither of these two it is
// dropped.
void GameMain::OnSDKLoginResult(const std::string& text) {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    if (platId == PlatDefine::Plat_QuDao) sdk->NorvelSDKHelper("OnSDKLoginResult", text);
    else if (platId == PlatDefine::Plat_LeWan) sdk->LeWanSDKHelper("OnSDKLoginResult", text);
}

// Like the handlers below, this forwards the reply under its own name whatever the platform, and
// drops it when there is no SDKManager.
void GameMain::OnSDKPayResult(const std::string& text) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("OnSDKPayResult", text);
}

void GameMain::OnSDKChargeResult(const std::string& text) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("OnSDKChargeResult", text);
}

void GameMain::OnSDKExtendResult(const std::string& text) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("OnSDKExtendResult", text);
}

void GameMain::OnSDKRealNameResult(const std::string& text) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("OnSDKRealNameResult", text);
}
