/*
 * Runs the game-server connection and keeps each socket alive until it has reported its end.
 * LinkGame opens a socket under a new number, and its callbacks use that number to tell whether
 * the session still holds it. Destroy moves the socket to a list shared by all sessions; a closed
 * or error callback marks it there, and the next HeatUpdate frees it. Losses reach the rest of the
 * game through ReportLoss, whether the session was still using the socket or had let it go.
 */
#include "core/NetWebSocket.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "platform/json/JsonWriter.h"
#include "platform/runtime/Log.h"

// Lets the socket callbacks find their session while it lives.
struct NetWebSocket::Link {
    // Set to null by the session's destructor. Callbacks hold the Link weakly and check both the
    // Link and this pointer, so they never reach a dead session.
    NetWebSocket* owner = nullptr;
};

namespace {
// A socket let go by a session. `ended` is only a flag because it is set from within the socket's
// own callback, where freeing the socket would destroy the code that is running.
struct ClosingSocket {
    uint64_t id = 0;
    std::unique_ptr<GameSocket> socket;
    bool ended = false;
};
std::vector<ClosingSocket>& Closing() {
    static std::vector<ClosingSocket> closing;
    return closing;
}
// The first number is 1, which leaves 0 free to mean "no connection" in LinkId.
uint64_t NextSocketId() {
    static uint64_t next = 0;
    return ++next;
}
void MarkEnded(uint64_t id) {
    for (auto& c : Closing())
        if (c.id == id) c.ended = true;
}
// Shortest text that reads back as the same float: 1.5, 2.25.
std::string SecondsText(float seconds) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, seconds);
    return std::string(buf, r.ptr);
}
void PurgeEnded() {
    auto& closing = Closing();
    closing.erase(std::remove_if(closing.begin(), closing.end(), [](const ClosingSocket& c) { return c.ended; }),
                  closing.end());
}
} // namespace

NetWebSocket::NetWebSocket(std::string sName)
    : serverName(std::move(sName)), link_(std::make_shared<Link>()) {
    link_->owner = this;
    saveData = GameSettings::Instance().GetBool("saveData", false);
}

NetWebSocket::~NetWebSocket() {
    // Cleared before Destroy, so that an end reported from here on goes to OnRetiredEnd and not to
    // a half-destroyed session.
    link_->owner = nullptr;
    Destroy();
}

void NetWebSocket::LinkGame(const std::string& ip, int port) {
    if (webSocket) return;
    const std::string address = "ws://" + ip + ":" + std::to_string(port);
    webSocket = GameSocket::Create();
    const uint64_t id = socketId_ = NextSocketId();
    std::weak_ptr<Link> link = link_;
    // Copied because the callbacks can outlive the session and still need its name for the report.
    const std::string name = serverName;
    // Gives the session only while it lives, its latest socket is this one and it still holds it.
    // The last check is needed because Destroy leaves socketId_ unchanged: after Destroy the
    // numbers still match, but webSocket is null.
    auto current = [link, id]() -> NetWebSocket* {
        auto l = link.lock();
        return l && l->owner && l->owner->socketId_ == id && l->owner->webSocket ? l->owner : nullptr;
    };
    GameSocket::Callbacks cb;
    cb.onOpen = [current] {
        if (NetWebSocket* self = current()) self->OnOpen();
    };
    cb.onMessage = [](std::string text) { DataPool::AddServerDataToInstance(std::move(text)); };
    cb.onClosed = [current, id, name](int code, const std::string& message) {
        if (NetWebSocket* self = current()) return self->OnClosed(code, message);
        OnRetiredEnd(id, name, "网络连接关闭:" + message);
    };
    cb.onError = [current, id, name](const std::string& reason) {
        if (NetWebSocket* self = current()) return self->OnError(reason);
        OnRetiredEnd(id, name, "网络错误:" + reason);
    };
    webSocket->Open(address, std::move(cb));
}

void NetWebSocket::OnOpen() {
    connected = true;
    linkStartTime = GameTimeNow();
    plat::Log::Info("网络连接成功");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::NetConnect, EventParam(serverName));
}

void NetWebSocket::OnClosed(int /*code*/, const std::string& message) {
    plat::Log::Info("网络连接关闭:" + message);
    // Destroy must come before MarkEnded: it puts the socket on the closing list, where MarkEnded
    // looks it up by number. The other way round nothing would be marked, and the socket would
    // stay until DropClosingSockets.
    Destroy();
    MarkEnded(socketId_);
    LostConnection();
}

void NetWebSocket::OnError(const std::string& reason) {
    plat::Log::Error("网络错误:" + reason);
    Destroy();
    MarkEnded(socketId_);
    LostConnection();
}

void NetWebSocket::LostConnection() { ReportLoss(serverName); }

void NetWebSocket::ReportLoss(const std::string& serverName) {
    GameMain* root = GameMain::instance;
    // With forceOut set, neither the event nor the loss flag is raised.
    if (root && root->forceOut) return;
    if (EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::NetConnectError, EventParam(serverName));
    if (root) root->UpdateNet(true, serverName);
}

// The end of a connection the session already let go (Destroy, or a replaced session). It no
// longer owns the session's state, so it must not close the connection that may have replaced
// it; the loss is still reported, which is how a silent connection turns into the question.
void NetWebSocket::OnRetiredEnd(uint64_t socketId, const std::string& serverName, const std::string& logLine) {
    plat::Log::Info(logLine);
    MarkEnded(socketId);
    ReportLoss(serverName);
}

void NetWebSocket::SendPacket(BasePacket& pkt) {
    if (!connected) return;
    const std::string text = plat::JsonWriter::Write(pkt.WriteData());
    // Captured requests are joined by "#", each as seconds since the connection opened, "|" and
    // the text, such as 1.5|{...}#2.25|{...}. The overload that takes a ready text does not
    // capture.
    if (saveData) {
        if (!sendDatas.empty()) sendDatas += "#";
        sendDatas += SecondsText(GameTimeNow() - linkStartTime) + "|" + text;
    }
    webSocket->Send(text);
}

void NetWebSocket::SendPacket(const std::string& text) {
    if (!connected) return;
    webSocket->Send(text);
}

void NetWebSocket::HeatUpdate() {
    // Runs before the connected check, so ended sockets are freed while the session is closed too.
    PurgeEnded();
    if (!connected) return;
    const float now = GameTimeNow();
    // heatTime starts at 0 and a new connection does not reset it. With heatTime 20, a check at 30
    // sends nothing and one at 30.1 sends and stores 30.1.
    if (now - heatTime > kHeatInterval) {
        heatTime = now;
        HeatPacket heat;
        SendPacket(heat);
    }
}

void NetWebSocket::Destroy() {
    connected = false;
    if (!webSocket) return;
    // Moved out before Close, so that webSocket is already null for any callback that follows.
    // socketId_ keeps its value, which OnClosed and OnError still need.
    std::unique_ptr<GameSocket> socket = std::move(webSocket);
    socket->Close();
    Closing().push_back({socketId_, std::move(socket), false});
}

void NetWebSocket::SaveData() {
    if (!saveData) return;
    const plat::Folders* folders = localStorage::folders();
    if (!folders) {
        plat::Log::Error("copydata.txt not written: no data folder");
        return;
    }
    // sendDatas is not emptied, so a later call hands over the earlier requests again along with
    // the new ones.
    folders->WriteFile(kCaptureFile, sendDatas);
}

void NetWebSocket::DropClosingSockets() { Closing().clear(); }
