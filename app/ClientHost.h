#pragma once
#include <memory>

#include "app/ClientOptions.h"
#include "app/FramePace.h"

namespace plat {
class NativeBridge;
class Runtime;
}

// The desktop host: folders, settings, log file, the runtime with a window (or headless), the
// native host, the start scene, the frame loop and the drive file. Run() returns the exit code:
// 0 clean quit, 1 a drive step failed or start-up failed, 2 a bad drive file or settings file,
// 3 an expect did not match.
class ClientHost {
public:
    explicit ClientHost(ClientOptions options);
    ~ClientHost();
    ClientHost(const ClientHost&) = delete;
    ClientHost& operator=(const ClientHost&) = delete;

    int Run();
    // The wall clock and the wait between frames (the steady clock and a real sleep unless set),
    // for tests that step slow frames without sleeping.
    void SetClock(FramePace::Now now, FramePace::SleepUntil sleepUntil);
    // One frame: window events, the runtime's frame at the pace's deltas.
    void Step();

    plat::Runtime& runtime();
    // Where the game's native requests go on the desktop.
    plat::NativeBridge& nativeBridge();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
