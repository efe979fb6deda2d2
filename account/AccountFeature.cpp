#include "account/AccountFeature.h"

#include <nlohmann/json.hpp>

#include "account/login/Login.h"
#include "account/login/LoginManager.h"
#include "account/login/LoginPanel2.h"
#include "account/login/NewLoginPanel.h"
#include "account/login/ServerStatePanel.h"
#include "account/realname/FangChenMiHelper.h"
#include "account/realname/ShiMingRenZhengPanel.h"
#include "account/register/AccountFindPanel.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/PasswordResetPanel.h"
#include "account/register/RegConfirm.h"
#include "account/register/RegPanel.h"
#include "account/register/RegisterMobilePanel.h"
#include "account/register/RegisterPanel.h"
#include "account/register/VisitorConfirmPanel.h"
#include "account/register/VisitorLoginPanel.h"
#include "account/register/ZhuCePanel.h"
#include "account/register/ZhuCeResetPanel.h"
#include "account/role/CreateRolePanel.h"
#include "account/role/CreateRolePanelHooks.h"
#include "account/role/ServerListBar.h"
#include "account/role/ServerListCell.h"
#include "account/role/ServerSelectPanel.h"
#include "account/role/ServerTabBar.h"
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
#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/MsgReader.h"
#include "core/Opcodes.h"
#include "core/SDKManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "startup/UrlTool.h"
#include "ui/panels/UIManager.h"

namespace {
// The wrappers of one SDK manager, made in this order when the root object is created.
struct SdkFamily {
    SDKHelper _yijieHelper;
    LeWanSDKHelper _leWanHelper;
    RedovEdaSDKHelper _redovEdaHelper;
    HuaWeiSDKManager _huaWeiSDKManager;
    YSDKManager _ysdkManager;
    BiliBiliSDKManager _biliBiliSDKManager;
    NorvelSDKHelper _norvelSDKHelper;
};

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

void LeWan(LeWanSDKHelper& h, const std::string& method, const std::string& text) {
    if (method == "Login") h.Login();
    else if (method == "OnSDKLoginResult") h.OnSDKLoginResult(text);
    else if (method == "OnSDKPayResult") h.OnSDKPayResult(text);
    else if (method == "OnSDKExitResult") h.OnSDKExitResult(text);
    else if (method == "OnSDKChargeResult") h.OnSDKChargeResult(text);
    else if (method == "OnSDKExtendResult") h.OnSDKExtendResult(text);
}

std::shared_ptr<void> MakeWrappers(SDKManager& manager) {
    auto family = std::make_shared<SdkFamily>();
    SdkFamily* f = family.get();
    manager.norvel = [f](const std::string& m, const std::string& t) { Norvel(f->_norvelSDKHelper, m, t); };
    manager.leWan = [f](const std::string& m, const std::string& t) { LeWan(f->_leWanHelper, m, t); };
    manager.redovEdaSetData = [f](const std::string& roleId, const std::string& roleName, const std::string& level,
                                  const std::string& serverId, const std::string& serverName) {
        f->_redovEdaHelper.SetData(roleId, roleName, level, serverId, serverName);
    };
    manager.leWanSetData = [f](const std::string& type, const std::string& serverId, const std::string& serverName,
                               const std::string& roleId, const std::string& roleName, int level) {
        f->_leWanHelper.SetData(type, serverId, serverName, roleId, roleName, level);
    };
    manager.norvelSetData = [f](const std::string& type, const std::string& rolename, const std::string& level,
                                const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                                const std::string& roleCTime) {
        f->_norvelSDKHelper.SetData(type, rolename, level, zoneId, zoneName, balance, roleCTime);
    };
    return family;
}

// The main panel's cover over the game while a store's pay screen is up; the main panel takes
// it down on the pay result.
void RaisePayCover() {
    UIManager* ui = UIManager::instance;
    plat::GameObject* main = ui ? ui->GetPanelById(PANEL_ID::MainPanel) : nullptr;
    plat::GameObject* cover = main ? main->Find("payRect") : nullptr;
    if (!cover) {
        plat::Log::Info("Pay cover skipped: the main panel is not open");
        return;
    }
    cover->SetActive(true);
    if (auto* panel = cover->GetComponent<plat::UIPanel>()) panel->SetDepth(30000);
}

// The tutorial step request the naming panel sends, until the tutorial (a later feature) puts its
// own filler in the panel's hook.
class GuidePacket : public BasePacket {
public:
    GuidePacket() { pktId = 33; }
    nlohmann::ordered_json GetData() override {
        nlohmann::ordered_json data = BasePacket::GetData();
        data["guideId"] = guideId;
        return data;
    }
    int32_t guideId = 0;
};

} // namespace

void RegisterAccountFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // Sign-in.
        registry.Register<LoginManager>();
        registry.Register<Login>();
        registry.Register<NewLoginPanel>();
        registry.Register<LoginPanel2>();
        registry.Register<ServerStatePanel>();
        // The registration and guest panels fill and save the account panel they came from.
        AccountFormHooks& forms = AccountFormHooks::Get();
        forms.saveConfig = [] { Login::SaveConfig(); };
        forms.changeUserName = [](plat::GameObject* go, const std::string& userName, const std::string& password) {
            if (Login* login = go ? go->GetComponent<Login>() : nullptr) login->ChangeUserName(userName, password);
        };
        forms.setCurrentLogin = [](plat::GameObject* go) {
            if (LoginManager::loginInstance) LoginManager::loginInstance->login = go ? go->GetComponent<Login>() : nullptr;
        };
        // A registration by phone is reported as the account panel's own registrations are.
        forms.adReportRegister = [] { ADManager::Instance().ReportRegister(); };

        // What follows the sign-in: the real-name check, role creation, the server choice and the
        // account forms.
        registry.Register<FangChenMiHelper>();
        registry.Register<ShiMingRenZhengPanel>();
        registry.Register<CreateRolePanel>();
        registry.Register<ServerSelectPanel>();
        registry.Register<ServerTabBar>();
        registry.Register<ServerListBar>();
        registry.Register<ServerListCell>();
        registry.Register<RegisterMobilePanel>();
        registry.Register<ZhuCePanel>();
        registry.Register<RegisterPanel>();
        registry.Register<ZhuCeResetPanel>();
        registry.Register<VisitorConfirmPanel>();
        registry.Register<VisitorLoginPanel>();
        registry.Register<PasswordResetPanel>();
        registry.Register<RegPanel>();
        registry.Register<RegConfirm>();
        registry.Register<AccountFindPanel>();
        if (!CreateRolePanelHooks::hooks.sendGuide.Current())
            CreateRolePanelHooks::hooks.sendGuide = [](int guideId) {
                if (!GameMain::instance) return;
                GuidePacket pkt;
                pkt.guideId = guideId;
                GameMain::instance->Send(pkt);
            };

        // The channel SDK wrappers, reports, and the share and store panels.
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
            ADManager::Instance().ReportLogin(2, 2);
            if (TapSDKManager* tap = TapSDKManager::Instance) tap->ReportLogout();
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The role record reports the server and level played to the same account server.
        pool.hooks.getLoginUrl = [] { return LoginManager::GetLoginUrl(); };
        pool.hooks.fangChenMiSetAge = [](int age) {
            // A reset (age 0) needs no helper made for it: it may run while the root object goes.
            FangChenMiHelper* helper = age == 0 ? FangChenMiHelper::instance : FangChenMiHelper::Ensure();
            if (helper) helper->SetAge(age);
        };
        // A message without its flag is turned away, so the panel never reads a half message.
        // An accepted name goes into the role record, which the main screen's intro reads to
        // know the role is named; an answer that leaves out the name or portrait keeps them.
        pool.SetRoute(Opcodes::RESPONSE_CREATE_ROLE, [](DataPool& p, const nlohmann::json& msg) {
            const MsgReader r(msg);
            if (!r.Bool("ok")) return;
            if (std::optional<std::string> name = r.OptString("roleName")) p.roleVo.roleName = std::move(*name);
            if (std::optional<int32_t> templateId = r.OptInt32("templateId")) p.roleVo.templateId = *templateId;
        });
        pool.hooks.initTDGAAccount = [] {
            if (TalkingDataManager* td = TalkingDataManager::instance) td->InitTDGAAccount();
        };
        pool.hooks.adReportLogin = [] { ADManager::Instance().ReportLogin(1, 1); };
        pool.hooks.tapReportLogin = [] {
            if (TapSDKManager* tap = TapSDKManager::Instance) tap->ReportLogin();
        };
        break;
    }
    }
}
