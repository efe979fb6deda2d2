#include "core/MobileMessageTool.h"

#include "platform/device/NativeBridge.h"
#include "platform/runtime/Log.h"

namespace {
plat::NativeBridge* g_bridge = nullptr;
MobileMessageTool::Handler& InstalledHandler() {
    static MobileMessageTool::Handler handler;
    return handler;
}
} // namespace

void MobileMessageTool::SetBridge(plat::NativeBridge* bridge) { g_bridge = bridge; }

void MobileMessageTool::SendMessage(const std::string& request, const std::string& message) {
    if (!g_bridge) {
        plat::Log::Error("Native request " + request + " dropped: no native layer");
        return;
    }
    g_bridge->Call(request, message);
}

void MobileMessageTool::SetHandler(Handler handler) { InstalledHandler() = std::move(handler); }

void MobileMessageTool::CallFunc(const std::string& code, const std::string& param) {
    if (auto& h = InstalledHandler()) h(code, param);
}
