#include "sandbox/Sandbox.h"

#include "platform/runtime/Log.h"
#include "sandbox/AccountServer.h"
#include "sandbox/ContentServer.h"
#include "sandbox/GameScript.h"
#include "sandbox/GameSessions.h"
#include "sandbox/GameShared.h"
#include "sandbox/HttpSession.h"
#include "sandbox/Listener.h"
#include "sandbox/WorldScript.h"

#include <boost/asio.hpp>
#include <optional>
#include <thread>

namespace sandbox {

namespace net = boost::asio;

struct Sandbox::Impl {
    explicit Impl(SandboxConfig c)
        : config(std::move(c)), content(config.root, config.contentFaults), account(config.accountReplies),
          game(config.requestLogFile) {}

    SandboxConfig config;
    ContentServer content;
    AccountServer account;
    GameShared game;
    // Network objects live only between Start and Stop; the io_context goes last.
    std::unique_ptr<net::io_context> io;
    std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
    std::unique_ptr<Listener> contentListener, accountListener, wsListener, tcpListener;
    std::thread thread;
    std::uint16_t contentPort = 0, accountPort = 0, gamePort = 0, tcpPort = 0;
};

Sandbox::Sandbox(SandboxConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

Sandbox::~Sandbox() { Stop(); }

bool Sandbox::Start(std::string* error) {
    auto& d = *impl_;
    if (d.io) return true;
    std::string why;
    std::string text = d.config.gameScript;
    if (text.empty()) {
        text = LoadWorldScript(d.config.WorldFolder(), d.config.player, &why);
        if (text.empty()) {
            if (error) *error = why;
            return false;
        }
    }
    auto script = GameScript::Parse(text, &why);
    if (!script) {
        if (error) *error = "game script: " + why;
        return false;
    }
    d.game.SetScript(script);
    d.game.SetDrops(d.config.gameDrops);
    if (!d.account.LoadRules(d.config.WorldFolder(), &why)) {
        if (error) *error = "account rules: " + why;
        return false;
    }

    d.io = std::make_unique<net::io_context>(1);
    auto& io = *d.io;
    HttpHandler content = [&d](const HttpRequest& r) { return d.content.Handle(r); };
    HttpHandler account = [&d](const HttpRequest& r) { return d.account.Handle(r); };
    d.contentListener = std::make_unique<Listener>(io, "content", [&io, content](int fd) {
        StartHttpSession(io, fd, "content", content);
    });
    d.accountListener = std::make_unique<Listener>(io, "account", [&io, account](int fd) {
        StartHttpSession(io, fd, "account", account);
    });
    d.wsListener = std::make_unique<Listener>(io, "game ws", [&io, &d](int fd) { StartWsGameSession(io, fd, d.game); });
    d.tcpListener = std::make_unique<Listener>(io, "game tcp", [&io, &d](int fd) { StartTcpGameSession(io, fd, d.game); });
    d.contentPort = d.contentListener->Listen(d.config.contentPort, &why);
    if (d.contentPort) d.accountPort = d.accountListener->Listen(d.config.accountPort, &why);
    if (d.accountPort) d.gamePort = d.wsListener->Listen(d.config.gamePort, &why);
    if (d.gamePort) d.tcpPort = d.tcpListener->Listen(d.config.tcpPort, &why);
    if (!d.tcpPort) {
        if (error) *error = why;
        Stop();
        return false;
    }
    d.content.SetGamePort(d.gamePort);
    d.content.SetContentPort(d.contentPort);
    d.work.emplace(d.io->get_executor());
    d.thread = std::thread([io = d.io.get()] {
        for (;;) {
            try {
                io->run();
                return;
            } catch (const std::exception& e) {
                plat::Log::Error(std::string("sandbox: network thread caught: ") + e.what());
            }
        }
    });
    return true;
}

void Sandbox::Stop() {
    auto& d = *impl_;
    if (!d.io) return;
    d.work.reset();
    d.io->stop();
    if (d.thread.joinable()) d.thread.join();
    d.contentListener.reset();
    d.accountListener.reset();
    d.wsListener.reset();
    d.tcpListener.reset();
    d.io.reset(); // closes every connection still open
    d.contentPort = d.accountPort = d.gamePort = d.tcpPort = 0;
}

std::uint16_t Sandbox::ContentPort() const { return impl_->contentPort; }
std::uint16_t Sandbox::AccountPort() const { return impl_->accountPort; }
std::uint16_t Sandbox::GamePort() const { return impl_->gamePort; }
std::uint16_t Sandbox::TcpPort() const { return impl_->tcpPort; }

std::string Sandbox::ContentUrl() const { return "http://127.0.0.1:" + std::to_string(ContentPort()) + "/"; }
std::string Sandbox::AccountUrl() const { return "http://127.0.0.1:" + std::to_string(AccountPort()); }
std::string Sandbox::GameUrl() const { return "ws://127.0.0.1:" + std::to_string(GamePort()); }

std::string Sandbox::AddressLine() const {
    return "content=" + ContentUrl() + " account=" + AccountUrl() + " game=" + GameUrl() +
           " tcp=127.0.0.1:" + std::to_string(TcpPort());
}

std::vector<std::string> Sandbox::GameRequests() const { return impl_->game.Log().Lines(); }
std::vector<std::string> Sandbox::AccountRequests() const { return impl_->account.Log().Lines(); }

bool Sandbox::WaitForGameRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return impl_->game.Log().WaitForSize(count, timeout);
}

void Sandbox::SetContentFault(const std::string& path, const ContentFault& fault) { impl_->content.SetFault(path, fault); }
void Sandbox::ClearContentFault(const std::string& path) { impl_->content.ClearFault(path); }
bool Sandbox::SetAccountReply(const std::string& path, const std::string& json) {
    return impl_->account.SetReply(path, json);
}

void Sandbox::SetServerListGamePort(std::uint16_t port) { impl_->content.SetGamePort(port); }

void Sandbox::SetGameDrops(const GameDrops& drops) { impl_->game.SetDrops(drops); }

bool Sandbox::SetGameScript(const std::string& json, std::string* error) {
    auto script = GameScript::Parse(json, error);
    if (!script) return false;
    impl_->game.SetScript(std::move(script));
    return true;
}

} // namespace sandbox
