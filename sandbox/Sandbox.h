#pragma once
#include "sandbox/SandboxConfig.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sandbox {

// A local stand-in for the content, account and game servers, on 127.0.0.1, served by a
// thread of its own. Start it, read its ports, point the client at it, Stop it.
//
//   sandbox::SandboxConfig config;
//   config.root = "sandbox/content";
//   sandbox::Sandbox sb(config);
//   if (!sb.Start(&error)) ...;
//   sb.ContentUrl();   // "http://127.0.0.1:P/"
class Sandbox {
public:
    explicit Sandbox(SandboxConfig config);
    ~Sandbox(); // stops
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Binds the four ports and starts serving. False with a reason when a port or the script
    // cannot be used; nothing is left running then.
    bool Start(std::string* error = nullptr);
    // Closes every listener and connection and joins the thread. Safe to call twice.
    void Stop();

    std::uint16_t ContentPort() const;
    std::uint16_t AccountPort() const;
    std::uint16_t GamePort() const; // WebSocket
    std::uint16_t TcpPort() const;  // length-prefixed frames
    std::string ContentUrl() const; // "http://127.0.0.1:P/"
    std::string AccountUrl() const; // "http://127.0.0.1:P", no trailing slash
    std::string GameUrl() const;    // "ws://127.0.0.1:P"
    // The one line the executable prints: "content=... account=... game=... tcp=127.0.0.1:P".
    std::string AddressLine() const;

    // Every game request so far, one JSON line each: {"time", "conn", "via", "key", "request"}
    // or, for a request that could not be read, "error" (and "text") in place of "request".
    std::vector<std::string> GameRequests() const;
    // Every account request so far: {"time", "method", "path", "query"}.
    std::vector<std::string> AccountRequests() const;
    // Waits (bounded) until at least `count` game requests were recorded.
    bool WaitForGameRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    // Changes while running. A new game script applies to connections opened afterwards.
    void SetContentFault(const std::string& path, const ContentFault& fault);
    void ClearContentFault(const std::string& path);
    bool SetAccountReply(const std::string& path, const std::string& json);
    bool SetGameScript(const std::string& json, std::string* error = nullptr);
    // Random drops from now on (a timed drop is planned when a connection opens).
    void SetGameDrops(const GameDrops& drops);
    // The port that served server lists name for "$gamePort" (the game port from Start on); a
    // port nothing listens on makes the listed game server unreachable.
    void SetServerListGamePort(std::uint16_t port);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sandbox
