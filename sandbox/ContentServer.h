#pragma once
#include "sandbox/HttpSession.h"
#include "sandbox/SandboxConfig.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace sandbox {

// Serves a folder tree by path, with byte ranges and per-path faults. Queries are ignored: the
// client appends cache breakers ("?a=", "?version=") that do not name another file. In files
// below a "ServerList/" folder the text "$gamePort" becomes the game server's port, so the
// server list names this sandbox whatever port it was given; in files below a "privaterule/"
// folder "$contentPort" becomes this server's own port, for the privacy texts' links.
class ContentServer {
public:
    ContentServer(std::string root, std::map<std::string, ContentFault> faults);

    HttpReply Handle(const HttpRequest& request);

    void SetFault(const std::string& path, const ContentFault& fault);
    void ClearFault(const std::string& path);
    void SetGamePort(std::uint16_t port);
    void SetContentPort(std::uint16_t port);

private:
    bool TakeFault(const std::string& path, ContentFault& fault);

    std::string root_; // canonical, no trailing separator
    std::mutex mutex_;
    std::map<std::string, ContentFault> faults_;
    std::uint16_t gamePort_ = 0;
    std::uint16_t contentPort_ = 0;
};

} // namespace sandbox
