#pragma once
#include "platform/device/SecretKeyring.h"

#include <chrono>
#include <memory>

namespace plat {

// The desktop's Secret Service (the keyring daemon of the session), reached over the session
// bus. Every call is bounded by the time-out given to Open, so a keyring that waits on an unlock
// prompt nobody answers fails the call instead of freezing the game.
class SecretServiceKeyring final : public SecretKeyring {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{1500};

    // The keyring when a Secret Service answers within `timeout`, else nullptr. Without a session
    // bus named in the environment (headless, CI) the answer is nullptr at once: no bus is
    // launched and nothing is asked. Logs one line saying where saved passwords will be kept.
    static std::unique_ptr<SecretServiceKeyring> Open(std::chrono::milliseconds timeout = kDefaultTimeout);
    ~SecretServiceKeyring() override;

    std::optional<std::string> Lookup(std::string_view scope, std::string_view userName) override;
    bool Store(std::string_view scope, std::string_view userName, std::string_view password) override;
    bool Remove(std::string_view scope, std::string_view userName) override;

private:
    struct Impl;
    explicit SecretServiceKeyring(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
