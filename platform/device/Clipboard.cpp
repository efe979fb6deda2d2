#include "platform/device/Clipboard.h"

#include "platform/runtime/Log.h"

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
    Log::Info("Clipboard: " + std::string(text));
}

const std::string& Clipboard::Text() const {
    static const std::string empty;
    return copied_.empty() ? empty : copied_.back();
}

} // namespace plat
