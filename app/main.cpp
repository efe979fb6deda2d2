// The desktop host. Until the game's own start-up lands it starts the runtime without a window,
// runs a few frames of an empty start scene and says what it did.
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"

int main() {
    plat::RegisterPlatformComponents();
    plat::Runtime rt;
    rt.RegisterScene("StartScene", [](plat::Runtime& r) { r.Create("GameMain"); });
    rt.LoadScene("StartScene");
    plat::Log::Info("client: runtime started, scene " + rt.activeSceneName());
    const int frames = 60;
    for (int i = 0; i < frames; ++i) rt.Frame(1.0 / 60.0);
    plat::Log::Info("client: ran " + std::to_string(frames) + " frames, game time " +
                    std::to_string(rt.clock().time) + " s, " + std::to_string(rt.roots().size()) + " root object(s)");
    rt.Quit();
    plat::Log::Info("client: quit");
    return 0;
}
