#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Serializer.h"

class BasePacket;
namespace plat {
class TcpSocket;
}

// The game-server session over one plain TCP connection. Requests leave as [4 + L][L][text],
// server messages arrive as [N][text] (N = -1: an empty slot), all lengths 32-bit little-endian.
// One receive worker per connection cuts the messages out of the stream and hands each text to
// DataPool's received-message queue, in arrival order.
//
// States: closed, connecting (startLink), open (runThread, socket connected), lost (runThread,
// socket no longer connected). Only the open state sends; in the lost state the first request
// tears the transport down and reports the loss to the root object.
class SelfNetwork {
public:
    static constexpr int buffSize = 10485760;
    static constexpr float kHeatInterval = 10.0f;
    static constexpr const char* kCaptureFile = "copydata.byte";

    explicit SelfNetwork(std::string sName);
    ~SelfNetwork();
    SelfNetwork(const SelfNetwork&) = delete;
    SelfNetwork& operator=(const SelfNetwork&) = delete;

    // Starts a connection attempt unless one is under way or open; the result is raised later on
    // the main thread (NetConnect or NetConnectError with serverName). False, with a logged
    // error, when ip is not a dotted IPv4 address or port is out of range.
    bool LinkGame(const std::string& ip, int port);
    // False (logged) when the send itself failed; a dropped request is not a failure.
    bool SendPacket(BasePacket& pkt);
    bool SendPacket(const std::string& pkt);
    void HeatUpdate();
    // Stops and joins the worker, resets the receive state, closes the socket.
    void Destroy();
    // Writes the captured frames to copydata.byte in the data folder (capture on only).
    void SaveData();
    // Cuts the complete messages out of allReceiveByte[nowReadIndex, nowWriteIndex) and queues
    // them; false (the socket shut, if any) after a length that cannot be right. The worker
    // calls it after each receive; the frame fuzzer feeds it directly.
    bool DecodeData();

    std::string serverName;
    std::unique_ptr<plat::TcpSocket> socket;
    std::thread thd;
    std::atomic<bool> runThread{false};
    std::atomic<bool> startLink{false};

    // Touched only by the worker while it runs.
    std::vector<uint8_t> allReceiveByte;
    int nowReadIndex = 0;
    int nowWriteIndex = 0;
    int nowPktLength = -1;

    float heatTime = 0;
    Serializer des;

    bool copyDataToFile = false; // the "saveData" setting, read once at construction
    std::vector<uint8_t> copyByte;
    int nowUpMiniteBytes = 0;

private:
    void ConnectResult(bool connected);
    void Work();
    // False when the connection ended (end of stream, error, malformed length).
    bool ReceiveData();
    // False when the request is dropped (not open) or the loss was just reported.
    bool ReadyToSend();
    bool SendText(const std::string& text);
    bool SendData(const std::vector<uint8_t>& bt, int length);
    void Capture(const std::vector<uint8_t>& frame);
    // Lets the worker's pause end at once when Destroy stops it.
    void Pause();

    bool captureFull_ = false;
    std::mutex pauseMutex_;
    std::condition_variable pauseWake_;
};
