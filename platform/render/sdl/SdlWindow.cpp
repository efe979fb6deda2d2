/*
 * Shows the runtime's scene in a desktop window through SDL and feeds that window's mouse, keys
 * and typed text back to the runtime. Open must succeed first: it creates the window, the renderer
 * and an offscreen target of fixed logical size, then registers the object as a runtime hook.
 * After that OnRender draws each frame into the target and copies it, letterboxed, to the window,
 * while PumpEvents has to be called regularly to deliver input. Both directions share the
 * Letterbox geometry, so a touch lands on what is drawn under it. SaveShot reads the offscreen
 * target, so its picture doesn't depend on the window's size.
 */
#include "platform/render/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/render/sdl/SceneDrawer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"

// Sanitizer builds: SDL's video start-up connects to the desktop bus, and libdbus keeps a read
// buffer that no pointer of its own reaches any more. It is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr int kW = SdlWindow::kLogicalWidth;
constexpr int kH = SdlWindow::kLogicalHeight;

} // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::unique_ptr<SceneDrawer> drawer; // before the renderer goes: its textures are the renderer's
    bool ttfUp = false, imgUp = false;
    // Set by a close request and only stops drawing and pumping; the SDL objects live on until
    // Impl is destroyed.
    bool closed = false;
    // True once the target holds a frame, so SaveShot knows whether it must draw one first.
    bool drawn = false;

    // Also runs after a half-finished Open, so each handle and flag is checked. The target goes
    // before the renderer, because destroying a renderer frees its textures too.
    ~Impl() {
        drawer.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (imgUp) IMG_Quit();
        if (ttfUp) TTF_Quit();
        // The video subsystem stays up until the process ends: shutting it down unloads the
        // display libraries SDL opened, and their one-time set-up would then read as leaked.
    }

    // Where the 720 x 1280 picture sits in the window (in window points), letterboxed.
    SDL_FRect Letterbox(int outW, int outH) const {
        // The smaller ratio makes the whole picture fit. A 1000 x 1280 area gives min(1.39, 1) =
        // 1, so the picture stays 720 wide with a 140 bar on each side.
        const float k = std::min(float(outW) / kW, float(outH) / kH);
        const float w = kW * k, h = kH * k;
        return {(outW - w) / 2, (outH - h) / 2, w, h};
    }

    // Maps a mouse position in window points to runtime coordinates by undoing the letterbox, then
    // the template scale, then flipping y. Points on the bars are not clamped and come out outside
    // the 720 x 1280 range.
    Vec2 ToScreen(int wx, int wy) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const SDL_FRect box = Letterbox(ww, wh);
        const float lx = (float(wx) - box.x) * kW / box.w;
        const float ly = (float(wy) - box.y) * kH / box.h;
        // A template drawn smaller to fit is touched where it is drawn.
        const float k = drawer ? drawer->topScale() : 1.0f;
        // Inverts a scaling round the screen's centre. At k = 0.5 the template's left edge is
        // drawn at lx = 180, and (180 - 360) / 0.5 + 360 = 0 gives back its own left edge.
        const float x = (lx - kW / 2.0f) / k + kW / 2.0f, y = (ly - kH / 2.0f) / k + kH / 2.0f;
        return {x, float(kH) - y}; // the runtime's screen has its origin at the lower left
    }

    void Draw(Runtime& rt) {
        SDL_SetRenderTarget(renderer, target);
        drawer->Draw(rt);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        int ow = 0, oh = 0;
        // Output pixels, not the window points ToScreen uses: on a high-DPI display the two
        // differ, and the copy needs pixels.
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        const SDL_FRect dst = Letterbox(ow, oh);
        SDL_RenderCopyF(renderer, target, nullptr, &dst);
        SDL_RenderPresent(renderer);
        drawn = true;
    }
};

SdlWindow::SdlWindow(Runtime& rt) : rt_(rt), impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() {
    // A window exists only if Open went all the way to AddHook, since a failed Open replaces impl_
    // with an empty one.
    if (impl_->window) rt_.RemoveHook(this);
}

bool SdlWindow::IsOpen() const { return impl_->window && !impl_->closed; }

// Prefers wqy-microhei at its usual place, then anywhere below the fonts folder, and otherwise
// takes the first .ttf or .ttc met. The result is empty if there is none; a directory error ends
// the search with what was found so far.
std::string SdlWindow::FindCjkFont() {
    const fs::path known = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::error_code ec;
    if (fs::is_regular_file(known, ec)) return known.string();
    std::string any;
    for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string ext = it->path().extension().string();
        if (name.find("wqy-microhei") != std::string::npos) return it->path().string();
        if (any.empty() && (ext == ".ttf" || ext == ".ttc")) any = it->path().string();
    }
    return any;
}

bool SdlWindow::Open(const SdlWindowOptions& o) {
    Impl& m = *impl_;
    if (m.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("window: no display: ") + SDL_GetError());
        return false;
    }
    // A failed font or image library is logged but doesn't stop the window from opening.
    if (TTF_Init() != 0) Log::Error(std::string("window: SDL_ttf: ") + TTF_GetError());
    else m.ttfUp = true;
    m.imgUp = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!m.imgUp) Log::Error(std::string("window: SDL_image: ") + IMG_GetError());

    m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(o.width, 1),
                                std::max(o.height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m.window) {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Falls back to software rendering where no accelerated renderer can be had.
        if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (m.renderer) {
        // SDL reads this hint when a texture is created, so it has to precede the target; "1"
        // selects linear filtering for scaling it to the window.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        m.target = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    }
    // A failed window or renderer leaves the target null as well, so this one check covers all
    // three steps.
    if (!m.target) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        // Destroys the Impl that m refers to, so m must not be used after this.
        impl_ = std::make_unique<Impl>(); // closes whatever was opened
        return false;
    }
    const std::string font = o.fontFile.empty() ? FindCjkFont() : o.fontFile;
    m.drawer = std::make_unique<SceneDrawer>(m.renderer, font, o.imageFolder);
    // Input is told the logical size because ToScreen delivers positions in it, whatever the
    // window's real size.
    rt_.input().SetScreenSize(kW, kH);
    rt_.AddHook(this);
    SDL_StartTextInput();
    Log::Info("window: open, " + std::to_string(o.width) + "x" + std::to_string(o.height) + ", font " + font);
    return true;
}

// Empties SDL's event queue and returns false once the window is closed or was never opened.
bool SdlWindow::PumpEvents() {
    Impl& m = *impl_;
    if (!m.window) return false;
    Input& in = rt_.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            m.closed = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) m.closed = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) in.PointerDown(m.ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            in.PointerMove(m.ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) in.PointerUp(m.ToScreen(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                // Escape and the Android back key count as one back press per stroke: repeats are
                // dropped, and neither reaches PressKey or ReleaseKey.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) in.PressBack();
                break;
            }
            // Keys are passed on by SDL's name in lower case, so "Left Shift" becomes "left
            // shift"; keys without a name are skipped.
            std::string name = SDL_GetKeyName(k);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (name.empty()) break;
            if (e.type == SDL_KEYUP) in.ReleaseKey(name);
            else if (!e.key.repeat) in.PressKey(name);
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters arrive here as UTF-8 text, apart from the key events, and are
            // dropped unless the selected object has a UIInput.
            if (UICamera* cam = UICamera::Find(rt_))
                if (GameObject* sel = cam->selectedObject())
                    if (auto* field = sel->GetComponent<UIInput>()) field->Insert(e.text.text);
            break;
        default:
            break;
        }
    }
    return !m.closed;
}

void SdlWindow::OnRender(Runtime& rt) {
    if (impl_->window && !impl_->closed) impl_->Draw(rt);
}

bool SdlWindow::SaveShot(const std::string& pngFile) {
    Impl& m = *impl_;
    if (!m.target) return false;
    if (!m.drawn) m.Draw(rt_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_SetRenderTarget(m.renderer, m.target);
    // Reads from the current render target, hence the switch before it and the return to the
    // window after it.
    const bool read = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(m.renderer, nullptr);
    const bool saved = read && IMG_SavePNG(s, pngFile.c_str()) == 0;
    if (!saved) Log::Error("window: cannot save " + pngFile + ": " + (read ? IMG_GetError() : SDL_GetError()));
    else Log::Info("window: saved " + pngFile);
    SDL_FreeSurface(s);
    return saved;
}

} // namespace plat
