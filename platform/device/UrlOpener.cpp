/*
 * Records each address given and writes it to the log.
 */
#include "platform/device/UrlOpener.h"

#include "platform/runtime/Log.h"

namespace plat {

void UrlOpener::Open(std::string_view url) {
    opened_.emplace_back(url);
    Log::Info("Open URL: " + std::string(url));
}

} // namespace plat
