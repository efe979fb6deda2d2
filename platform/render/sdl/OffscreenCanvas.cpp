/*
 * Runs a SceneDrawer on a software renderer whose target is a surface in memory. Draw renders the
 * scene and copies the surface into a separate frame buffer; Pixel and SavePng read that copy,
 * which lets GlyphCoverage reuse the surface without changing the last picture. If the renderer
 * cannot be made, the drawer stays null and the methods return empty results.
 */
#include "platform/render/sdl/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

#include "platform/render/sdl/SdlWindow.h"
#include "platform/runtime/Log.h"

namespace plat {

struct OffscreenCanvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneDrawer> drawer;
    std::vector<uint32_t> frame; // ARGB8888, the last Draw
    bool ttfUp = false;

    // The order matters: the drawer's textures and fonts need the renderer and SDL_ttf, and the
    // renderer draws into the surface.
    ~Impl() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (ttfUp) TTF_Quit();
    }

    // Copies row by row because the surface's pitch may be larger than the 720 * 4 = 2880 bytes of
    // a packed row.
    void Keep() {
        frame.resize(size_t(kWidth) * kHeight);
        SDL_LockSurface(surface);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&frame[size_t(y) * kWidth], static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                        size_t(kWidth) * 4);
        SDL_UnlockSurface(surface);
    }
};

OffscreenCanvas::OffscreenCanvas(const std::string& fontFile, const std::string& imageFolder)
    : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    // Not fatal: pictures can still be drawn without text, and ready() reports false.
    if (TTF_Init() != 0) Log::Error(std::string("offscreen: SDL_ttf: ") + TTF_GetError());
    else m.ttfUp = true;
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m.surface) m.renderer = SDL_CreateSoftwareRenderer(m.surface);
    if (!m.renderer) {
        Log::Error(std::string("offscreen: no software renderer: ") + SDL_GetError());
        return;
    }
    m.drawer = std::make_unique<SceneDrawer>(m.renderer, fontFile.empty() ? SdlWindow::FindCjkFont() : fontFile, imageFolder);
}

OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::ready() const { return impl_->drawer && impl_->ttfUp && impl_->drawer->hasFont(); }

void OffscreenCanvas::Draw(const Runtime& rt) {
    if (!impl_->drawer) return;
    impl_->drawer->Draw(rt);
    // SDL may hold draw commands in a batch; they have to reach the surface before Keep reads it.
    SDL_RenderFlush(impl_->renderer);
    impl_->Keep();
}

Color OffscreenCanvas::Pixel(int x, int y) const {
    const auto& f = impl_->frame;
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || f.empty()) return Color::Clear();
    // Packed as ARGB, alpha in the top byte: 0xFF102030 gives red 0x10, green 0x20, blue 0x30 and
    // full alpha.
    const uint32_t p = f[size_t(y) * kWidth + size_t(x)];
    return Color::FromBytes(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24));
}

const std::vector<DrawnItem>& OffscreenCanvas::drawn() const {
    static const std::vector<DrawnItem> none;
    return impl_->drawer ? impl_->drawer->drawn() : none;
}

// Draws the label alone on a fully transparent surface, so the alpha left in a pixel is the
// glyphs' coverage. The label's own alpha counts too: a translucent label stays below 255 even
// where a glyph covers the whole pixel.
std::vector<uint8_t> OffscreenCanvas::GlyphCoverage(UILabel& label) {
    Impl& m = *impl_;
    std::vector<uint8_t> out(size_t(kWidth) * kHeight, 0);
    if (!m.drawer) return out;
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 0);
    SDL_RenderClear(m.renderer);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    m.drawer->DrawLabelGlyphs(label);
    SDL_RenderFlush(m.renderer);
    SDL_LockSurface(m.surface);
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m.surface->pixels) + size_t(y) * m.surface->pitch);
        for (int x = 0; x < kWidth; ++x) out[size_t(y) * kWidth + size_t(x)] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(m.surface);
    return out;
}

bool OffscreenCanvas::SavePng(const std::string& file) const {
    const auto& f = impl_->frame;
    if (f.empty()) return false;
    // The surface borrows the frame's memory without copying it, so freeing the surface leaves the
    // frame intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(f.data()), kWidth, kHeight, 32, kWidth * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    return ok;
}

} // namespace plat
