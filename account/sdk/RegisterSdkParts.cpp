/*
 * Joins the SDK wrappers to the rest of the game by filling static slots that core, role,
 * real-name and UI code can call. RegisterSdkParts only stores functions and makes no wrapper
 * itself; that happens when the makeWrappers slot is called, which builds the family and fills the
 * given manager's own slots. From then on a call arrives with a method name as text, or through a
 * typed slot, and ends in a wrapper's member function. Hooks that use a wrapper's Instance look it
 * up when they run, so they can be set before it exists and do nothing while it is null.
 */
#include "account/RegisterAccount.h"

#include <mutex>

#include "account/realname/FangChenMiHelper.h"
#include "account/role/CreateRolePanelHooks.h"
#include "account/sdk/ADManager.h"
#include "account/sdk/BiliBiliSDKManager.h"
#include "account/sdk/HuaWeiSDKManager.h"
#include "account/sdk/LeWanSDKHelper.h"
#include "account/sdk/NorvelSDKHelper.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/SDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "account/sdk/TapSDKManager.h"
#include "account/sdk/TpfSdk_callback.h"
#include "account/sdk/YSDKManager.h"
#include "account/share/IOSCommentPanel.h"
#include "account/share/SharePanel.h"
#include "account/share/TapTapPanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/SDKManager.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "startup/UrlTool.h"
#include "ui/panels/UIManager.h"

namespace {
// The wrappers of one SDK manager, made in this order when the root object is created.
struct SdkFamily {
    // Nothing here calls this member by name: constructing it sets SDKHelper::Instance, through
    // which it is reached. A second family would take that pointer over.
    SDKHelper _yijieHelper;
    LeWanSDKHelper _leWanHelper;
    RedovEdaSDKHelper _redovEdaHelper;
    HuaWeiSDKManager _huaWeiSDKManager;
    YSDKManager _ysdkManager;
    BiliBiliSDKManager _biliBiliSDKManager;
    NorvelSDKHelper _norvelSDKHelper;
};

// Turns a method name into a member call by exact, case-sensitive comparison. A name with no
// branch is dropped without a log, so a new entry needs its own branch. Exit and RealNameQuery
// ignore the text.
void Norvel(NorvelSDKHelper& h, const std::string& method, const std::string& text) {
    if (method == "Login") h.Login(text);
    else if (method == "ReLogin") h.ReLogin(text);
    else if (method == "Logout") h.Logout(text);
    else if (method == "Exit") h.Exit();
    else if (method == "RealNameQuery") h.RealNameQuery();
    else if (method == "OnSDKLoginResult") h.OnSDKLoginResult(text);
    else if (method == "OnSDKPayResult") h.OnSDKPayResult(text);
    else if (method == "OnSDKExitResult") h.OnSDKExitResult(text);
    else if (method == "OnSDKChargeResult") h.OnSDKChargeResult(text);
    else if (method == "OnSDKExtendResult") h.OnSDKExtendResult(text);
    else if (method == "OnSDKRealNameResult") h.OnSDKRealNameResult(text);
}

// Works as Norvel does but knows fewer names, and Login takes no text here.
void LeWan(LeWanSDKHelper& h, const std::string& method, const std::string& text) {
    if (method == "Login") h.Login();
    else if (method == "OnSDKLoginResult") h.OnSDKLoginResult(text);
    else if (method == "OnSDKPayResult") h.OnSDKPayResult(text);
    else if (method == "OnSDKExitResult") h.OnSDKExitResult(text);
    else if (method == "OnSDKChargeResult") h.OnSDKChargeResult(text);
    else if (method == "OnSDKExtendResult") h.OnSDKExtendResult(text);
}

// The slots hold a raw pointer into the family and do not keep it alive: whoever receives the
// result must hold it for as long as the slots can be called.
std::shared_ptr<void> MakeWrappers(SDKManager& manager) {
    auto family = std::make_shared<SdkFamily>();
    SdkFamily* f = family.get();
    manager.norvel = [f](const std::string& m, const std::string& t) { Norvel(f->_norvelSDKHelper, m, t); };
    manager.leWan = [f](const std::string& m, const std::string& t) { LeWan(f->_leWanHelper, m, t); };
    manager.redovEdaSetData = [f](const std::string& roleId, const std::string& roleName, const std::string& level,
                                  const std::string& serverId, const std::string& serverName) {
        f->_redovEdaHelper.SetData(roleId, roleName, level, serverId, serverName);
    };
    // The level is a number in this slot, while the two other role data slots pass it as text.
    manager.leWanSetData = [f](const std::string& type, const std::string& serverId, const std::string& serverName,
                               const std::string& roleId, const std::string& roleName, int level) {
        f->_leWanHelper.SetData(type, serverId, serverName, roleId, roleName, level);
    };
    manager.norvelSetData = [f](const std::string& type, const std::string& rolename, const std::string& level,
                                const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                                const std::string& roleCTime) {
        f->_norvelSDKHelper.SetData(type, rolename, level, zoneId, zoneName, balance, roleCTime);
    };
    // The conversion to a shared pointer to void keeps the deleter made for SdkFamily, so
    // releasing the last copy still destroys the wrappers, in reverse order of declaration.
    return family;
}

// The main panel's cover over the game while a store's pay screen is up; the main panel takes
// it down on the pay result.
void RaisePayCover() {
    UIManager* ui = UIManager::instance;
    // Each step tolerates a null from the one before, so a missing UI manager, panel or payRect
    // child ends in the same log line.
    plat::GameObject* main = ui ? ui->GetPanelById(PANEL_ID::MainPanel) : nullptr;
    plat::GameObject* cover = main ? main->Find("payRect") : nullptr;
    if (!cover) {
        plat::Log::Info("Pay cover skipped: the main panel is not open");
        return;
    }
    cover->SetActive(true);
    // A cover without a UIPanel is still shown, just without the depth change.
    if (auto* panel = cover->GetComponent<plat::UIPanel>()) panel->SetDepth(30000);
}
} // namespace

void RegisterSdkParts(plat::ComponentRegistry& registry) {
    registry.Register<TpfSdk_callback>();
    registry.Register<TapSDKManager>();
    registry.Register<SharePanel>();
    registry.Register<TapTapPanel>();
    registry.Register<IOSCommentPanel>();

    SDKManager::makeWrappers = MakeWrappers;
    GameMain::serviceFactories.talkingDataManager = [] { return MakeOwnedService<TalkingDataManager>(); };
    MobileMessageTool::raisePayCover = RaisePayCover;
    MobileMessageTool::onAdvertisingId = [] {
        if (TapSDKManager* tap = TapSDKManager::Instance) tap->Init();
    };
    MobileMessageTool::packageUrl = [] { return UrlTool::GetPackageUrl(); };

    // The slot assignments in this function overwrite, so repeating them changes nothing, but
    // push_back appends: without the flag a second call would leave the same registration in the
    // list twice.
    static std::once_flag once;
    std::call_once(once, [] {
        // The hooks belong to a pool, and none is at hand here, so the list stores a function that
        // fills them on the pool it is given.
        DataPool::featureRegistrations.push_back([](DataPool& pool) {
            pool.hooks.initTDGAAccount = [] {
                if (TalkingDataManager* td = TalkingDataManager::instance) td->InitTDGAAccount();
            };
            pool.hooks.adReportLogin = [] { ADManager::Instance().ReportLogin(1, 1); };
            pool.hooks.tapReportLogin = [] {
                if (TapSDKManager* tap = TapSDKManager::Instance) tap->ReportLogin();
            };
        });
    });
    // A named role is reported to the channel, attribution and store SDKs; the channel SDK of
    // platform 8 answers the sign-in's real-name check.
    CreateRolePanelHooks::hooks.redovEdaReportRegister = [](const std::string& loginName, const std::string& serverId) {
        if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) h->ReportRegister(loginName, serverId);
    };
    CreateRolePanelHooks::hooks.adReportCreateRole = [] { ADManager::Instance().ReportCreateRole(); };
    CreateRolePanelHooks::hooks.tapReportSetName = [] {
        if (TapSDKManager* tap = TapSDKManager::Instance) tap->ReportSetName();
    };
    FangChenMiHelper::hooks.redovEdaQueryRealName = [] {
        if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) h->QueryRealName();
    };
    FangChenMiHelper::hooks.redovEdaRealNameVerify = [] {
        if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) h->RealNameVerify();
    };
    UIManagerHooks& hooks = UIManager::hooks;
    hooks.reportSuccessTip = [](const std::string& rewards, int requestId) {
        if (RedovEdaSDKHelper* h = RedovEdaSDKHelper::Instance) h->ReportSuccessTip(rewards, requestId);
    };
    hooks.reportLogout = [] {
        // Sign-in and sign-out make the same ADManager call and differ only in the arguments: 1, 1
        // in adReportLogin and 2, 2 here.
        ADManager::Instance().ReportLogin(2, 2);
        if (TapSDKManager* tap = TapSDKManager::Instance) tap->ReportLogout();
    };
}
