#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Runtime.h"

namespace plat {

struct SdlWindowOptions {
    std::string title = "client";
    // The window's size on the desktop; the scene is always drawn at 720 x 1280 and scaled to it.
    int width = 405;
    int height = 720;
    // Where sprite and texture pictures are looked for: <imageFolder>/<atlas>/<sprite>.png and
    // <imageFolder>/<texture>.png. Without a picture a sprite is drawn as a placeholder.
    std::string imageFolder;
    // A TrueType font with CJK glyphs; empty: FindCjkFont().
    std::string fontFile;
};

// A real window that draws a runtime's widget tree after every frame, panels by depth and
// widgets in their draw order (SceneDrawer), and feeds pointer, key and text input to the
// runtime. The scene is drawn at 720 x 1280 and letterboxed into the window, so pointer positions
// are in that space whatever the window's size.
class SdlWindow : public FrameHook {
public:
    static constexpr int kLogicalWidth = 720;
    static constexpr int kLogicalHeight = 1280;

    explicit SdlWindow(Runtime& rt);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and hooks the runtime's render step; false (logged) without a display.
    bool Open(const SdlWindowOptions& options);
    bool IsOpen() const;

    // Moves the window's events into the runtime's input; false once the window was closed.
    bool PumpEvents();

    void OnRender(Runtime& rt) override;

    // The last frame drawn, saved as PNG at 720 x 1280.
    bool SaveShot(const std::string& pngFile);

    // The installed font with CJK glyphs (WenQuanYi Micro Hei) or any TrueType font under
    // /usr/share/fonts; empty when there is none.
    static std::string FindCjkFont();

private:
    struct Impl;
    Runtime& rt_;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
