#include "platform/device/Clipboard.h"

#include "platform/runtime/Log.h"

#include <string>

namespace plat {

namespace {
Clipboard* g_installed = nullptr;
} // namespace

Clipboard& Clipboard::Current() {
    static Clipboard recording;
    return g_installed ? *g_installed : recording;
}

void Clipboard::Install(Clipboard* clipboard) { g_installed = clipboard; }

void Clipboard::Copy(std::string_view text) {
    copied_.emplace_back(text);
    // Copied texts can be order details or codes: the log says only how much was copied.
    Log::Info("Clipboard: copied " + std::to_string(text.size()) + " bytes");
}

const std::string& Clipboard::Text() const {
    static const std::string empty;
    return copied_.empty() ? empty : copied_.back();
}

} // namespace plat
