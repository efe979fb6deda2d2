/*
 * Chooses which GameSocket a session gets and implements the default one by forwarding to a
 * WebSocketClient. An installed factory takes precedence in Create.
 */
#include "core/WebSocketGameSocket.h"

#include "platform/net/WebSocketClient.h"
#include "platform/runtime/Log.h"

namespace {
GameSocket::Factory& InstalledFactory() {
    // Built on first use, so SetFactory works even during static initialisation.
    static GameSocket::Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<GameSocket> GameSocket::Create() {
    // Installing an empty factory brings the default socket back.
    if (auto& f = InstalledFactory()) return f();
    return std::make_unique<WebSocketGameSocket>();
}

void GameSocket::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

WebSocketGameSocket::WebSocketGameSocket() : client_(std::make_unique<plat::WebSocketClient>()) {}

WebSocketGameSocket::~WebSocketGameSocket() = default;

void WebSocketGameSocket::Open(const std::string& address, Callbacks cb) {
    // Handlers go in before Open so that no early event is missed.
    client_->OnOpen(std::move(cb.onOpen));
    client_->OnMessage(std::move(cb.onMessage));
    client_->OnClosed(std::move(cb.onClosed));
    client_->OnError(std::move(cb.onError));
    if (!client_->Open(address)) plat::Log::Error("WebSocket already opened: " + address);
}

void WebSocketGameSocket::Send(const std::string& text) { client_->Send(text); }

void WebSocketGameSocket::Close() { client_->Close(); }
