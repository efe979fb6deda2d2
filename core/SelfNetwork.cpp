#include "core/SelfNetwork.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>

#include "core/BasePacket.h"
#include "core/ByteCode.h"
#include "core/DataPool.h"
#include "core/Deserializer.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "platform/json/JsonWriter.h"
#include "platform/net/TcpSocket.h"
#include "platform/runtime/Log.h"

namespace {
constexpr auto kWorkerPause = std::chrono::milliseconds(30);

void Raise(int id, const std::string& serverName) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, EventParam(serverName));
}
} // namespace

SelfNetwork::SelfNetwork(std::string sName)
    : serverName(std::move(sName)), allReceiveByte(buffSize, 0) {
    copyDataToFile = GameSettings::Instance().GetBool("saveData", false);
    if (copyDataToFile) copyByte.assign(buffSize, 0);
}

SelfNetwork::~SelfNetwork() { Destroy(); }

bool SelfNetwork::LinkGame(const std::string& ip, int port) {
    if (startLink) return true;
    if (socket && socket->IsConnected()) return true;
    Destroy();
    // Checked before the attempt is marked as under way, so that a bad address leaves the
    // transport closed rather than waiting forever for a result that never comes.
    if (port < 0 || port > 65535 || !plat::TcpSocket::IsIPv4(ip)) {
        plat::Log::Error("网络地址错误:" + ip + ":" + std::to_string(port));
        return false;
    }
    startLink = true;
    socket = std::make_unique<plat::TcpSocket>();
    // The socket never runs this after it is closed, and Destroy closes it before this goes.
    const bool started = socket->ConnectAsync(ip, static_cast<std::uint16_t>(port),
                                              [this](bool connected, const std::string&) { ConnectResult(connected); });
    if (!started) startLink = false;
    return started;
}

void SelfNetwork::ConnectResult(bool connected) {
    startLink = false;
    runThread = true;
    try {
        if (connected && socket && socket->IsConnected()) {
            thd = std::thread([this] { Work(); });
            plat::Log::Info("网络连接成功:" + serverName);
            Raise(GameEventTypeDefine::NetConnect, serverName);
        } else {
            plat::Log::Info("网络连接失败:" + serverName);
            Raise(GameEventTypeDefine::NetConnectError, serverName);
        }
    } catch (const std::exception& e) {
        plat::Log::Error(std::string("网络连接结果处理出错:") + e.what());
    } catch (...) {
        plat::Log::Error("网络连接结果处理出错");
    }
}

void SelfNetwork::Work() {
    while (runThread) {
        // After the end of the stream the worker has nothing left to do; the next request
        // finds the socket gone and reports the loss.
        if (!socket->IsConnected() || !ReceiveData()) return;
        Pause();
    }
}

void SelfNetwork::Pause() {
    std::unique_lock lock(pauseMutex_);
    pauseWake_.wait_for(lock, kWorkerPause, [this] { return !runThread; });
}

bool SelfNetwork::ReceiveData() {
    if (!socket->IsConnected()) return false;
    // Keep the unread bytes at the start so that the free tail is as large as it can be; a
    // message of up to buffSize bytes always fits once its length field is read.
    if (nowReadIndex > 0) {
        const int unread = nowWriteIndex - nowReadIndex;
        if (unread > 0) std::memmove(allReceiveByte.data(), allReceiveByte.data() + nowReadIndex, unread);
        nowWriteIndex = unread;
        nowReadIndex = 0;
    }
    const int room = buffSize - nowWriteIndex;
    if (room <= 0) {
        plat::Log::Error("网络数据超出缓冲区:" + serverName);
        socket->Shutdown();
        return false;
    }
    const long n = socket->Receive(allReceiveByte.data() + nowWriteIndex, static_cast<std::size_t>(room));
    if (n == 0) {
        plat::Log::Info("网络连接关闭:" + serverName);
        return false;
    }
    if (n < 0) return false;
    nowWriteIndex += static_cast<int>(n);
    return DecodeData();
}

bool SelfNetwork::DecodeData() {
    for (;;) {
        if (nowPktLength == -1) {
            if (nowWriteIndex - nowReadIndex < 4) return true;
            const int32_t length = ByteCode::getInt(allReceiveByte, nowReadIndex);
            nowReadIndex += 4;
            if (length == -1) continue;
            if (length < -1 || length > buffSize) {
                // The stream cannot be resynchronised after a length that cannot be right.
                plat::Log::Error("网络数据长度错误:" + std::to_string(length) + ",关闭连接:" + serverName);
                if (socket) socket->Shutdown();
                return false;
            }
            nowPktLength = length;
        }
        if (nowWriteIndex - nowReadIndex < nowPktLength) return true;
        std::vector<uint8_t> message(allReceiveByte.begin() + nowReadIndex,
                                     allReceiveByte.begin() + nowReadIndex + nowPktLength);
        nowReadIndex += nowPktLength;
        nowPktLength = -1;
        Deserializer().DeserializerData(std::move(message), DataPool::AddServerDataToInstance);
    }
}

bool SelfNetwork::SendPacket(BasePacket& pkt) {
    // Checked before GetData so that a dropped request uses no counter value.
    if (!ReadyToSend()) return true;
    return SendText(plat::JsonWriter::Write(pkt.WriteData()));
}

bool SelfNetwork::SendPacket(const std::string& pkt) {
    if (!ReadyToSend()) return true;
    return SendText(pkt);
}

bool SelfNetwork::ReadyToSend() {
    if (!runThread || startLink) return false;
    if (socket && socket->IsConnected()) return true;
    Destroy();
    if (GameMain::instance) GameMain::instance->UpdateNet(true, serverName);
    return false;
}

bool SelfNetwork::SendText(const std::string& text) {
    des.nowWriteIndex = 0;
    des.SendData(text);
    if (des.nowWriteIndex != 4 + static_cast<long long>(text.size())) return false; // refused, logged
    return SendData(des.sendBuff, des.nowWriteIndex);
}

bool SelfNetwork::SendData(const std::vector<uint8_t>& bt, int length) {
    std::vector<uint8_t> frame(static_cast<size_t>(length) + 4);
    ByteCode::putInt(frame, length, 0);
    std::memcpy(frame.data() + 4, bt.data(), static_cast<size_t>(length));
    const bool sent = socket->Send(frame.data(), frame.size());
    if (!sent) plat::Log::Error("网络错误:发送失败:" + serverName);
    if (copyDataToFile) Capture(frame);
    return sent;
}

void SelfNetwork::Capture(const std::vector<uint8_t>& frame) {
    const size_t need = 4 + frame.size();
    if (copyByte.size() - static_cast<size_t>(nowUpMiniteBytes) < need) {
        // Full: what was captured so far stays whole; later frames are left out.
        if (!captureFull_) plat::Log::Error("copydata.byte 已满,之后的发送不再记录");
        captureFull_ = true;
        return;
    }
    ByteCode::putInt(copyByte, static_cast<int32_t>(std::trunc(GameTimeNow())), nowUpMiniteBytes);
    std::memcpy(copyByte.data() + nowUpMiniteBytes + 4, frame.data(), frame.size());
    nowUpMiniteBytes += static_cast<int>(need);
}

void SelfNetwork::HeatUpdate() {
    if (!runThread || !socket || !socket->IsConnected()) return;
    const float now = GameTimeNow();
    if (now - heatTime > kHeatInterval) {
        heatTime = now;
        HeatPacket heat;
        SendPacket(heat);
    }
}

void SelfNetwork::Destroy() {
    {
        std::lock_guard lock(pauseMutex_);
        runThread = false;
    }
    pauseWake_.notify_all();
    if (thd.joinable()) {
        // Wakes a worker blocked in its receive.
        socket->Shutdown();
        thd.join();
    }
    nowPktLength = -1;
    nowReadIndex = nowWriteIndex = 0;
    if (socket) {
        if (socket->IsConnected()) socket->Shutdown();
        socket->Close();
        // A closed socket never delivers its connect result, so an attempt under way is over.
        startLink = false;
    }
}

void SelfNetwork::SaveData() {
    if (!copyDataToFile) return;
    const plat::Folders* folders = localStorage::folders();
    if (!folders) {
        plat::Log::Error("copydata.byte 未写入:没有数据目录");
        return;
    }
    folders->WriteFile(kCaptureFile, std::string_view(reinterpret_cast<const char*>(copyByte.data()),
                                                      static_cast<size_t>(nowUpMiniteBytes)));
}
