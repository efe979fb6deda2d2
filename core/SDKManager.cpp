#include "core/SDKManager.h"

SDKManager* SDKManager::instance_ = nullptr;

SDKManager::SDKManager() { instance_ = this; }

SDKManager::~SDKManager() {
    if (instance_ == this) instance_ = nullptr;
}

void SDKManager::NorvelSDKHelper(const std::string& method, const std::string& text) {
    if (norvel) norvel(method, text);
}

void SDKManager::LeWanSDKHelper(const std::string& method, const std::string& text) {
    if (leWan) leWan(method, text);
}
