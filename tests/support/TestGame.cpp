/*
 * Gives each test its own data folder and a hand-driven runtime, with native callbacks forwarded
 * to the runtime's root objects.
 */
#include "support/TestGame.h"

#include <atomic>
#include <random>

#include "support/HookReset.h"

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("client-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame() : runtime_(std::make_unique<plat::Runtime>()) {
    native_.SetCallbackSink([this](const plat::NativeCallback& cb) {
        runtime_->SendToRoot(cb.objectName, cb.method, cb.text);
    });
}

TestGame::~TestGame() { ResetHooks(); }

void TestGame::Frame(double dt) { runtime_->Frame(dt); }

void TestGame::Advance(double seconds) {
    // Advance(0.04) runs two frames of 1/60 s and one of about 0.0067 s; the threshold keeps
    // rounding residue from adding another frame.
    while (seconds > 1e-9) {
        const double dt = seconds < kFrame ? seconds : kFrame;
        Frame(dt);
        seconds -= dt;
    }
}

} // namespace testsupport
