#include "account/login/LoginManager.h"

#include <nlohmann/json.hpp>

#include "account/login/StaticServerListPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"

LoginManager* LoginManager::loginInstance = nullptr;
bool LoginManager::ReLogin = false;
std::shared_ptr<StaticServerListPool> LoginManager::staticServerListPool;

LoginManager::LoginManager() = default;
LoginManager::~LoginManager() {
    if (loginInstance == this) loginInstance = nullptr;
}

void LoginManager::StartUIManager() {
    UIManager::StartUIManager();
    loginInstance = this;
}

void LoginManager::OnDestroyManager() {
    if (loginInstance == this) loginInstance = nullptr;
}

std::string LoginManager::GetLoginUrl() {
    const GameMain* gm = GameMain::instance;
    const bool review = gm && (gm->inReview || gm->platId == PlatDefine::Plat_Test);
    return GameSettings::Instance().GetString(review ? "loginUrlReview" : "loginUrl",
                                              review ? "http://127.0.0.1:50002" : "http://127.0.0.1:20002");
}
void LoginManager::CheckServerState() {}
void LoginManager::CallSDKLogin(const EventParam&) {}
void LoginManager::SendLoginPkt(const std::string&, const std::string&, const std::string&) {}
void LoginManager::CheckZhuXiao(const CallFunction& okAction, const CallFunction&) {
    if (okAction) okAction();
}
void LoginManager::CheckRealName(const EventParam&) {}
void LoginManager::LinkServer() {}
void LoginManager::SaveServerInfoFromLoginServer(const nlohmann::json&, const nlohmann::json&, const nlohmann::json&) {}
