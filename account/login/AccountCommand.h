#pragma once
#include <string>
#include <utility>
#include <vector>

// The account server's request envelope: base address (LoginManager::GetLoginUrl) + path + "?"
// + key=value pairs in the command's order, every value percent-encoded as UTF-8, then, for
// signed commands, "&sign=" sign "&keyTime=" keyTime. An address holds a password: never log it.
struct AccountCommand {
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Whole seconds of the server clock, in decimal.
    static std::string KeyTime();
    // Characters 1 to 6 of the uppercase SHA-1 of the request-signing key + keyTime.
    static std::string Sign(const std::string& keyTime);
    static std::string SignedUrl(const std::string& path, const Params& params);
    static std::string UnsignedUrl(const std::string& path, const Params& params = {});
};
