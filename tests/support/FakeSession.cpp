/*
 * Stands in for the network under the client's session, so a test can play the server. The
 * constructor installs a factory, and each socket the client makes adds a SocketState that the
 * test side and the FakeSocket share. AcceptOpen, Inject, ServerClose and Fail act on the newest
 * socket and call the client's callbacks directly, while sent texts gather in one request list for
 * all sockets.
 */
#include "support/FakeSession.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/MainQueue.h"

namespace testsupport {

namespace {
struct SocketState {
    std::string address;
    GameSocket::Callbacks cb;
    // opened means the client called Open, open that the server accepted. ended is final,
    // whichever side caused it.
    bool opened = false, open = false, ended = false, clientClosed = false;
};
} // namespace

struct FakeSession::State {
    std::vector<std::shared_ptr<SocketState>> sockets;
    std::vector<std::string> requests;
};

namespace {
class FakeSocket : public GameSocket {
public:
    FakeSocket(std::shared_ptr<FakeSession::State> session, std::shared_ptr<SocketState> s)
        : session_(std::move(session)), s_(std::move(s)) {}
    // Like the real client, a socket that is gone delivers nothing more.
    ~FakeSocket() override { s_->cb = {}; }

    void Open(const std::string& address, Callbacks callbacks) override {
        s_->address = address;
        s_->cb = std::move(callbacks);
        s_->opened = true;
    }
    void Send(const std::string& text) override {
        // Text sent before AcceptOpen or after the end is dropped without an error.
        if (s_->open && !s_->ended) session_->requests.push_back(text);
    }
    void Close() override {
        s_->clientClosed = true;
        // A socket that has already ended only notes the client's call and reports no second
        // close.
        if (s_->ended) return;
        s_->ended = true;
        s_->open = false;
        std::weak_ptr<SocketState> weak = s_;
        // The close is reported later from the main queue, not inside Close. The weak pointer and
        // the callback check cover a socket that is gone by then.
        plat::MainQueue::Instance().Post([weak] {
            if (auto s = weak.lock(); s && s->cb.onClosed) s->cb.onClosed(1000, "closed by client");
        });
    }

private:
    std::shared_ptr<FakeSession::State> session_;
    std::shared_ptr<SocketState> s_;
};

SocketState* Last(const std::shared_ptr<FakeSession::State>& st) {
    return st->sockets.empty() ? nullptr : st->sockets.back().get();
}
} // namespace

FakeSession::FakeSession() : state_(std::make_shared<State>()) {
    // Weak, so that the installed factory does not keep the state alive.
    std::weak_ptr<State> weak = state_;
    GameSocket::SetFactory([weak]() -> std::unique_ptr<GameSocket> {
        auto st = weak.lock();
        auto s = std::make_shared<SocketState>();
        if (st) st->sockets.push_back(s);
        return std::make_unique<FakeSocket>(st ? st : std::make_shared<State>(), s);
    });
}

FakeSession::~FakeSession() { GameSocket::SetFactory(nullptr); }

int FakeSession::SocketCount() const { return int(state_->sockets.size()); }
std::string FakeSession::LastAddress() const { return Last(state_) ? Last(state_)->address : std::string(); }
bool FakeSession::Opening() const {
    auto* s = Last(state_);
    return s && s->opened && !s->open && !s->ended;
}
bool FakeSession::IsOpen() const { return Last(state_) && Last(state_)->open; }
bool FakeSession::ClientClosed() const { return Last(state_) && Last(state_)->clientClosed; }

void FakeSession::AcceptOpen() {
    SocketState* s = Last(state_);
    ASSERT_TRUE(s && s->opened && !s->ended) << "no socket is opening";
    s->open = true;
    if (s->cb.onOpen) s->cb.onOpen();
}

void FakeSession::ServerClose(int code, const std::string& message) {
    SocketState* s = Last(state_);
    ASSERT_TRUE(s && !s->ended) << "no live socket";
    // The flags change before the callback runs, so a Close made from inside it finds the socket
    // ended and posts nothing.
    s->ended = true;
    s->open = false;
    if (s->cb.onClosed) s->cb.onClosed(code, message);
}

void FakeSession::Fail(const std::string& reason) {
    SocketState* s = Last(state_);
    ASSERT_TRUE(s && !s->ended) << "no live socket";
    s->ended = true;
    s->open = false;
    if (s->cb.onError) s->cb.onError(reason);
}

void FakeSession::Inject(const std::string& text) {
    SocketState* s = Last(state_);
    ASSERT_TRUE(s && s->open) << "no open socket";
    if (s->cb.onMessage) s->cb.onMessage(text);
}

const std::vector<std::string>& FakeSession::Requests() const { return state_->requests; }

std::vector<nlohmann::json> FakeSession::RequestJson() const {
    std::vector<nlohmann::json> out;
    for (const auto& r : state_->requests) {
        // Parsing without exceptions: a bad request fails the test here but keeps its place in the
        // result.
        auto j = nlohmann::json::parse(r, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << "request is no JSON: " << r;
        out.push_back(j);
    }
    return out;
}

std::vector<int> FakeSession::PktIds() const {
    std::vector<int> ids;
    // A request without pktId yields -999, so the ids stay in step with Requests().
    for (const auto& j : RequestJson()) ids.push_back(j.value("pktId", -999));
    return ids;
}

void FakeSession::ClearRequests() { state_->requests.clear(); }

} // namespace testsupport
