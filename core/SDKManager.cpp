/*
 * Forwards calls from the game to the channel SDK wrappers through replaceable function entries.
 * The constructor registers the instance and runs makeWrappers, so that hook must be set before a
 * manager is created. Each forwarding method tests its entry first, since calling an empty
 * std::function throws.
 */
#include "core/SDKManager.h"

SDKManager* SDKManager::instance_ = nullptr;

std::function<std::shared_ptr<void>(SDKManager&)> SDKManager::makeWrappers;

SDKManager::SDKManager() {
    // Set before the wrappers are made, so code run by makeWrappers can already reach this manager
    // through Instance().
    instance_ = this;
    if (makeWrappers) wrappers = makeWrappers(*this);
}

SDKManager::~SDKManager() {
    // The entries may point into the wrappers: both go before the instance does.
    norvel = {};
    leWan = {};
    redovEdaSetData = {};
    leWanSetData = {};
    norvelSetData = {};
    wrappers.reset();
    // If a newer manager has registered itself meanwhile, it stays registered.
    if (instance_ == this) instance_ = nullptr;
}

void SDKManager::NorvelSDKHelper(const std::string& method, const std::string& text) {
    if (norvel) norvel(method, text);
}

void SDKManager::LeWanSDKHelper(const std::string& method, const std::string& text) {
    if (leWan) leWan(method, text);
}

void SDKManager::RedovEdaSetData(const std::string& roleId, const std::string& roleName, const std::string& level,
                                 const std::string& serverId, const std::string& serverName) {
    if (redovEdaSetData) redovEdaSetData(roleId, roleName, level, serverId, serverName);
}

void SDKManager::LeWanSetData(const std::string& type, const std::string& serverId, const std::string& serverName,
                              const std::string& roleId, const std::string& roleName, int level) {
    if (leWanSetData) leWanSetData(type, serverId, serverName, roleId, roleName, level);
}

void SDKManager::NorvelSetData(const std::string& type, const std::string& rolename, const std::string& level,
                               const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                               const std::string& roleCTime) {
    if (norvelSetData) norvelSetData(type, rolename, level, zoneId, zoneName, balance, roleCTime);
}
