#include "account/RegisterAccount.h"

#include "account/login/Login.h"
#include "account/login/LoginManager.h"
#include "account/login/LoginPanel2.h"
#include "account/login/NewLoginPanel.h"
#include "account/login/ServerStatePanel.h"
#include "account/register/AccountFormHooks.h"
#include "account/sdk/ADManager.h"
#include "core/DataPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterLoginParts(plat::ComponentRegistry& registry) {
    registry.Register<LoginManager>();
    registry.Register<Login>();
    registry.Register<NewLoginPanel>();
    registry.Register<LoginPanel2>();
    registry.Register<ServerStatePanel>();

    // The role record reports the server and level played to the same account server.
    DataPool::featureRegistrations.push_back([](DataPool& pool) { pool.hooks.getLoginUrl = [] { return LoginManager::GetLoginUrl(); }; });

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
}
