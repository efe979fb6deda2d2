#pragma once
#include <functional>
#include <memory>
#include <string>

// The channel SDK wrappers, reached through SDKManager::Instance(). The wrappers live in the
// account layer: its registration sets `makeWrappers`, which the constructor runs to make
// them (they are kept in `wrappers` for the manager's life) and to fill the entries below.
// Without it every call does nothing.
class SDKManager {
public:
    // One helper's entry: a method name ("OnSDKPayResult", "Exit", ...) and its text.
    using Helper = std::function<void(const std::string& method, const std::string& text)>;

    SDKManager();
    ~SDKManager();
    static SDKManager* Instance() { return instance_; }

    void NorvelSDKHelper(const std::string& method, const std::string& text);
    void LeWanSDKHelper(const std::string& method, const std::string& text);

    // The role reports of the channel wrappers (entry into the game, level-up), each with the
    // arguments of the wrapper's SetData.
    using RedovEdaSetDataFn = std::function<void(const std::string& roleId, const std::string& roleName,
                                                 const std::string& level, const std::string& serverId,
                                                 const std::string& serverName)>;
    using LeWanSetDataFn = std::function<void(const std::string& type, const std::string& serverId,
                                              const std::string& serverName, const std::string& roleId,
                                              const std::string& roleName, int level)>;
    using NorvelSetDataFn = std::function<void(const std::string& type, const std::string& rolename,
                                               const std::string& level, const std::string& zoneId,
                                               const std::string& zoneName, const std::string& balance,
                                               const std::string& roleCTime)>;
    void RedovEdaSetData(const std::string& roleId, const std::string& roleName, const std::string& level,
                         const std::string& serverId, const std::string& serverName);
    void LeWanSetData(const std::string& type, const std::string& serverId, const std::string& serverName,
                      const std::string& roleId, const std::string& roleName, int level);
    void NorvelSetData(const std::string& type, const std::string& rolename, const std::string& level,
                       const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                       const std::string& roleCTime);

    // Makes the wrappers of the account layer and fills the entries of this manager.
    static std::function<std::shared_ptr<void>(SDKManager&)> makeWrappers;
    std::shared_ptr<void> wrappers;

    Helper norvel;
    Helper leWan;
    RedovEdaSetDataFn redovEdaSetData;
    LeWanSetDataFn leWanSetData;
    NorvelSetDataFn norvelSetData;

private:
    static SDKManager* instance_;
};
