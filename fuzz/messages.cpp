// The server-message drain: each input line is one received message text, queued as the socket
// queues it and drained by the root object's frame through every route the client registers,
// with the configuration tables of res/Config loaded and the main scene's screens open, so that
// the screens' listeners of each message run as well.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/ClientFeatures.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/SceneName.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/device/FakeNativeBridge.h"
#include "platform/device/Folders.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "ui/SceneFile.h"
#include "ui/panels/PanelLoader.h"

namespace {
// Never destroyed: the objects their templates hold must not outlive the runtime's registry.
plat::Runtime* runtime = nullptr;
plat::TemplateCache* panels = nullptr;
constexpr double kFrame = 1.0 / 60;

// The session ended as a logout ends it (the player data reset, the delayed calls dropped), then
// the main scene made afresh: the scene change destroys every screen and panel there was; the
// manager starts, then the main screen, then its bars.
void OpenMainScene() {
    GameMain::instance->dataPool->Init();
    GameMain::instance->timeLine->Clear();
    runtime->LoadScene(SceneName::MainScene);
    for (int i = 0; i < 3; ++i) runtime->Frame(kFrame);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    RegisterClientFeatures();
    // Made once and kept: the root object, its models and the tables live as long as the process.
    static plat::Folders folders(fuzz::ResFolder(), fuzz::ScratchFolder());
    static plat::FakeNativeBridge native;
    localStorage::Install(&folders);
    MobileMessageTool::SetBridge(&native);
    panels = new plat::TemplateCache(plat::FolderTemplateSource(fuzz::ResFolder()));
    PanelLoader::SetCache(panels);
    runtime = new plat::Runtime();
    runtime->input().SetScreenSize(720, 1280);
    SceneFile::RegisterAll(*runtime, plat::FolderTemplateSource(fuzz::ResFolder()));
    runtime->LoadScene(SceneName::MainScene); // its first root is the root object, kept across scenes
    if (!GameMain::instance || !StaticDataPool::instance) std::abort();
    // What the loading screen does before the main scene, the tables read straight from res/.
    StaticDataPool& tables = *StaticDataPool::instance;
    tables.SetTextSource(StaticDataPool::BuiltinTextSource(fuzz::ResFolder()));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    tables.CreateData(urls, pools);
    for (size_t i = 0; i < urls.size(); ++i) tables.LoadTable(urls[i], pools[i]);
    OpenMainScene();
    return 0;
}

// Every input starts from the main scene just opened with no player data, and ends by making
// that again, so that what it opened, scheduled or stored is gone before the next one (a finding
// replays alone) and whatever fails while its screens close is charged to it. The scene is
// rebuilt rather than tidied: the main screen's battle view plays on through every frame, so the
// screens never stay as they opened and no cheaper reset could tell what an input changed. The
// tables, the templates and the root object stay, as the client keeps them across logins.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!GameMain::instance) std::abort(); // a message must never take the root object
    DataPool& pool = *GameMain::instance->dataPool;
    std::string_view in = fuzz::Text(data, size);
    while (!in.empty()) {
        const size_t cut = in.find('\n');
        pool.AddServerData(std::string(in.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        in.remove_prefix(cut + 1);
    }
    runtime->Frame(kFrame);
    runtime->Frame(1.0); // what the messages put on the time line
    if (!GameMain::instance) std::abort();
    OpenMainScene();
    return 0;
}
