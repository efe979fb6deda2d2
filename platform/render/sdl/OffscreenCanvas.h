#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sdl/SceneDrawer.h"
#include "platform/runtime/Math.h"

namespace plat {

class Runtime;
class UILabel;

// The window's drawing without a window: a 720 x 1280 picture in memory drawn by SDL's software
// renderer (no display, no video driver), for tests and tools that check what a person would see.
class OffscreenCanvas {
public:
    static constexpr int kWidth = SceneDrawer::kWidth;
    static constexpr int kHeight = SceneDrawer::kHeight;

    // An empty font file: the installed CJK font (SdlWindow::FindCjkFont).
    explicit OffscreenCanvas(const std::string& fontFile = "", const std::string& imageFolder = "");
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // The picture and a font are there (false: logged why).
    bool ready() const;

    // Draws the scene and keeps the picture.
    void Draw(const Runtime& rt);
    // A pixel of the last picture (0..1 channels; outside it: transparent).
    Color Pixel(int x, int y) const;
    const std::vector<DrawnItem>& drawn() const;
    // How much of each pixel (0..255, row by row) the label's own glyphs cover where the last
    // Draw put them; the picture itself is kept.
    std::vector<uint8_t> GlyphCoverage(UILabel& label);
    bool SavePng(const std::string& file) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
