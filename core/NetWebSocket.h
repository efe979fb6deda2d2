#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameSocket.h"

class BasePacket;

// The game-server session: one WebSocket to "ws://" + address + ":" + port, one text frame per
// request, every received frame into DataPool's queue, a heartbeat every 10 s of game time.
// States: closed (no socket), opening (socket, not connected), open (socket, connected); only
// the open state sends.
class NetWebSocket {
public:
    static constexpr float kHeatInterval = 10.0f;
    static constexpr const char* kCaptureFile = "copydata.txt";

    explicit NetWebSocket(std::string sName);
    ~NetWebSocket();
    NetWebSocket(const NetWebSocket&) = delete;
    NetWebSocket& operator=(const NetWebSocket&) = delete;

    // Opens a connection unless one exists (open or still opening).
    void LinkGame(const std::string& ip, int port);
    bool Connected() const { return connected; }
    // The open connection's own number (every connection gets a new one), 0 while none is open:
    // what went out on a connection that has since gone will get no answer.
    uint64_t LinkId() const { return connected ? socketId_ : 0; }
    // Dropped silently while not connected (no counter value is used then).
    void SendPacket(BasePacket& pkt);
    void SendPacket(const std::string& text);
    void HeatUpdate();
    // Closes and forgets the connection. Its closed callback still comes later.
    void Destroy();
    // Writes the captured requests to copydata.txt in the data folder (capture on only).
    void SaveData();

    // A socket the session let go keeps running until it reports its end; then it is freed at
    // the next heartbeat check. This frees every one of them at once (their callbacks are
    // dropped); the root object calls it when it goes.
    static void DropClosingSockets();

    std::string serverName;
    std::unique_ptr<GameSocket> webSocket;
    bool connected = false;
    float heatTime = 0;
    float linkStartTime = 0;
    bool saveData = false; // a setting; never on in the shipped settings
    std::string sendDatas;

private:
    struct Link;
    void OnOpen();
    void OnClosed(int code, const std::string& message);
    void OnError(const std::string& reason);
    void LostConnection();
    // Event 1000113 and the root object's loss flag, unless the client itself is closing.
    static void ReportLoss(const std::string& serverName);
    static void OnRetiredEnd(uint64_t socketId, const std::string& serverName, const std::string& logLine);

    std::shared_ptr<Link> link_;
    uint64_t socketId_ = 0;
};
