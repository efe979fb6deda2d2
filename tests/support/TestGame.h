#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/FakeNativeBridge.h"
#include "platform/runtime/Runtime.h"

namespace testsupport {

// A temp folder removed when the fixture ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The base of headless game tests: a runtime driven by hand (no real time passes), a temp data
// folder per test. Later layers extend it with the session fake and the UI driver.
class TestGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    TestGame();
    virtual ~TestGame();

    plat::Runtime& runtime() { return *runtime_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    // The native layer: records requests; injected callbacks reach root objects by name.
    plat::FakeNativeBridge& native() { return native_; }

    // One frame of dt seconds of real time.
    void Frame(double dt = kFrame);
    // Frames of kFrame until `seconds` of real time have passed (the last one shortened).
    void Advance(double seconds);

private:
    TempDir data_;
    std::unique_ptr<plat::Runtime> runtime_;
    plat::FakeNativeBridge native_;
};

} // namespace testsupport
