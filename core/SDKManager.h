#pragma once
#include <functional>
#include <string>

// The channel SDK wrappers, reached through SDKManager::Instance(). Minimal for now: the
// account work installs the helpers; until then the calls do nothing.
class SDKManager {
public:
    // One helper's entry: a method name ("OnSDKPayResult", "Exit", ...) and its text.
    using Helper = std::function<void(const std::string& method, const std::string& text)>;

    SDKManager();
    ~SDKManager();
    static SDKManager* Instance() { return instance_; }

    void NorvelSDKHelper(const std::string& method, const std::string& text);
    void LeWanSDKHelper(const std::string& method, const std::string& text);

    Helper norvel;
    Helper leWan;

private:
    static SDKManager* instance_;
};
