#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ConfigVo.h"
#include "core/MyDateTime.h"

class UIDataModel;

// The player-data root: the received-message queue, the request-signing state, the server
// address and clock. Made once by GameMain; Init resets it on reconnect and logout.
//
// Server messages reach the models through `routes` (pd -> model operation), which the features
// fill at start-up; every message is raised on the bus with its pd after its route ran.
class DataPool {
public:
    using Route = std::function<void(DataPool&, const nlohmann::json& msg)>;

    static DataPool* instance;
    static std::mutex lockObject; // guards serverData of every instance

    DataPool();
    ~DataPool();

    // Reset of the player data: drops queued messages, clears the kick-out flag, the session
    // key goes back to the default. Address, counter and clock survive.
    void Init();

    // One received message; callable from any thread.
    void AddServerData(std::string text);
    // The same for the current instance, if any (the socket callback holds no pointer).
    static void AddServerDataToInstance(std::string text);
    // Drains the queue and routes each message in arrival order (once per frame).
    void Update();
    void UpdateModels(const std::string& text);

    // Adds or replaces the model operation of one pd.
    void SetRoute(int pd, Route route);

    // Signing.
    int GetPacketIndex(int pktId);
    // SHA-1 of key + text, 40 uppercase hex digits.
    std::string GetKey(const std::string& text);
    std::string GetLoginKey(const std::string& keyCode, long long tm, const std::string& roleName,
                            const std::string& passWord);

    // Server clock: milliseconds since the epoch, advanced by the local real-time clock.
    void SetServerTime(int64_t tm);
    int64_t GetServerTime() const;
    static int64_t RealMilliseconds();
    // The shared UTC+8 calendar value, recomputed from the server clock on every call.
    MyDateTime& GetNowDate();

    std::string logicIp;
    int logicPort = 0;

    std::string key;
    std::string defaultKey; // a setting of the build
    int pktIndex = 0;       // never reset

    int64_t serverTime = 0;
    int64_t startServerTime = 0; // real ms at the last set (64-bit so long uptimes never wrap)

    std::vector<std::string> serverData;      // guarded by lockObject
    std::vector<std::string> serverDataClone; // taken for the current drain

    MyDateTime nowDateTime{0, 8}; // remade by Init

    int roleId = 0; // the signed-in account's number
    std::string roleName;
    ConfigVo configVo;                  // made once; survives Init
    std::unique_ptr<UIDataModel> uiData; // remade by Init
    bool tixiaxian = false;   // kicked out: no reconnect question
    bool firstLoginIn = true;
    bool getRoleConfig = false;

    std::unordered_map<int, Route> routes;
};
