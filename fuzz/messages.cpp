// The server-message drain: each input line is one received message text, queued as the socket
// queues it and drained by the root object's frame through every route the client registers.
#include <memory>
#include <string_view>

#include "FuzzSupport.h"
#include "app/ClientFeatures.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/localStorage.h"
#include "platform/device/FakeNativeBridge.h"
#include "platform/device/Folders.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace {
plat::Runtime* runtime = nullptr;
GameMain* game = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    RegisterClientFeatures();
    // Made once and kept: the root object and its models live as long as the process.
    static plat::Folders folders(fuzz::ResFolder(), fuzz::ScratchFolder());
    static plat::FakeNativeBridge native;
    localStorage::Install(&folders);
    MobileMessageTool::SetBridge(&native);
    runtime = new plat::Runtime();
    runtime->RegisterScene("StartScene", [](plat::Runtime& rt) {
        game = rt.Create("GameMain")->AddComponent<GameMain>();
    });
    runtime->LoadScene("StartScene");
    runtime->Frame(1.0 / 60);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!game || !GameMain::instance) std::abort(); // a message must never take the root object
    DataPool& pool = *game->dataPool;
    pool.Init(); // each input plays against a fresh session
    std::string_view in = fuzz::Text(data, size);
    while (!in.empty()) {
        const size_t cut = in.find('\n');
        pool.AddServerData(std::string(in.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        in.remove_prefix(cut + 1);
    }
    runtime->Frame(1.0 / 60);
    runtime->Frame(1.0); // what the messages put on the time line
    return 0;
}
