#include "platform/render/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

// Sanitizer builds: SDL's video start-up connects to the desktop bus, and libdbus keeps a read
// buffer that no pointer of its own reaches any more. It is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr int kW = SdlWindow::kLogicalWidth;
constexpr int kH = SdlWindow::kLogicalHeight;

Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// UI space (origin at the centre, y up, one unit a logical pixel) to the 720 x 1280 target
// (origin at the top left, y down).
SDL_FRect ToTarget(const Rect& r) {
    return {r.x + kW / 2.0f, kH / 2.0f - (r.y + r.height), r.width, r.height};
}

std::string Utf8Of(uint32_t cp) {
    std::string s;
    if (cp < 0x80) s.push_back(char(cp));
    else if (cp < 0x800) {
        s.push_back(char(0xC0 | (cp >> 6)));
        s.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        s.push_back(char(0xE0 | (cp >> 12)));
        s.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (cp >> 18)));
        s.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(char(0x80 | (cp & 0x3F)));
    }
    return s;
}

// Names of pictures come from content; one that climbs out of the image folder is not looked up.
bool SafeRelative(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    return fs::path(name).lexically_normal().string().rfind("..", 0) != 0;
}

struct Glyph {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

struct GlyphStyle {
    Color color;
    bool underline = false;
};

// The colour and underline of every printed glyph of a label with markup: the raw text is walked
// alongside the printed one, tags applied as they pass; what layout dropped or inserted (line
// breaks, blanks at a wrap) is stepped over.
void StylesOf(const std::string& raw, const std::string& printed, const Color& base, std::vector<GlyphStyle>& out) {
    std::vector<Color> colours{base};
    bool underline = false;
    size_t r = 0;
    auto applyTags = [&] {
        while (size_t n = TextMeasurer::MarkupTagLength(raw, r)) {
            const std::string_view tag(raw.data() + r + 1, n - 2);
            if (tag == "-") {
                if (colours.size() > 1) colours.pop_back();
            } else if (tag == "u") {
                underline = true;
            } else if (tag == "/u") {
                underline = false;
            } else {
                auto hex = [&](size_t k) { return float(std::stoi(std::string(tag.substr(k, 2)), nullptr, 16)) / 255.0f; };
                colours.push_back({hex(0), hex(2), hex(4), tag.size() == 8 ? hex(6) * base.a : base.a});
            }
            r += n;
        }
    };
    for (size_t p = 0; p < printed.size();) {
        const uint32_t cp = TextMeasurer::NextCodePoint(printed, p);
        if (cp == '\n') continue;
        const size_t keep = r;
        const std::vector<Color> keptColours = colours;
        const bool keptUnderline = underline;
        bool found = false;
        while (r < raw.size()) {
            applyTags();
            if (r >= raw.size()) break;
            const uint32_t rc = TextMeasurer::NextCodePoint(raw, r);
            if (rc == cp) {
                found = true;
                break;
            }
        }
        if (!found) { // printed text that is not in the raw one (an ellipsis): keep the style
            r = keep;
            colours = keptColours;
            underline = keptUnderline;
        }
        out.push_back({colours.back(), underline});
    }
}

} // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    bool ttfUp = false, imgUp = false;
    bool closed = false;
    bool drawn = false;
    std::string imageFolder;
    std::string fontFile;
    bool fontMissingLogged = false;
    std::map<int, TTF_Font*> fonts;
    std::map<std::pair<int, uint32_t>, Glyph> glyphs;
    std::map<std::string, SDL_Texture*> images; // nullptr: no picture there

    ~Impl() {
        for (auto& [k, g] : glyphs) SDL_DestroyTexture(g.texture);
        for (auto& [k, t] : images)
            if (t) SDL_DestroyTexture(t);
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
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
        const float k = std::min(float(outW) / kW, float(outH) / kH);
        const float w = kW * k, h = kH * k;
        return {(outW - w) / 2, (outH - h) / 2, w, h};
    }

    Vec2 ToScreen(int wx, int wy) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const SDL_FRect box = Letterbox(ww, wh);
        const float lx = (float(wx) - box.x) * kW / box.w;
        const float ly = (float(wy) - box.y) * kH / box.h;
        return {lx, float(kH) - ly}; // the runtime's screen has its origin at the lower left
    }

    TTF_Font* Font(int px) {
        px = std::clamp(px, 1, 512);
        auto it = fonts.find(px);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = fontFile.empty() ? nullptr : TTF_OpenFontIndex(fontFile.c_str(), px, 0);
        if (!f && !fontMissingLogged) {
            Log::Error("window: cannot open font \"" + fontFile + "\": " + TTF_GetError() + "; labels are not drawn");
            fontMissingLogged = true;
        }
        fonts[px] = f;
        return f;
    }

    const Glyph* GlyphOf(int px, uint32_t cp) {
        auto key = std::make_pair(px, cp);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second.texture ? &it->second : nullptr;
        Glyph g;
        if (TTF_Font* f = Font(px)) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, Utf8Of(cp).c_str(), SDL_Color{255, 255, 255, 255})) {
                g.texture = SDL_CreateTextureFromSurface(renderer, s);
                g.w = s->w;
                g.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        auto& slot = glyphs[key] = g;
        return slot.texture ? &slot : nullptr;
    }

    SDL_Texture* Image(const std::string& relative) {
        auto it = images.find(relative);
        if (it != images.end()) return it->second;
        SDL_Texture* t = nullptr;
        if (!imageFolder.empty() && SafeRelative(relative)) {
            const fs::path file = fs::path(imageFolder) / relative;
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) {
                t = IMG_LoadTexture(renderer, file.string().c_str());
                if (!t) Log::Error("window: cannot load picture " + file.string() + ": " + IMG_GetError());
            }
        }
        images[relative] = t;
        return t;
    }

    void SetColor(const Color& c, float alpha) {
        SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha));
    }

    // A filled rectangle with a darker edge, so that shapes of one colour stay apart.
    void Box(const SDL_FRect& r, const Color& c, float alpha) {
        SetColor(c, alpha);
        SDL_RenderFillRectF(renderer, &r);
        SetColor({c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}, alpha);
        SDL_RenderDrawRectF(renderer, &r);
    }

    void Picture(SDL_Texture* t, const SDL_FRect& r, const Color& c, float alpha) {
        SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(t, Byte(c.a * alpha));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer, t, nullptr, &r);
    }

    void DrawSprite(UISprite& s, const SDL_FRect& full) {
        SDL_FRect r = full;
        if (s.type() == SpriteType::Filled) {
            const float f = std::clamp(s.fillAmount(), 0.0f, 1.0f);
            if (s.fillDirection() == FillDirection::Vertical) {
                r.h = full.h * f;
                if (!s.invert()) r.y = full.y + full.h - r.h; // fills from the bottom
            } else {
                r.w = full.w * f;
                if (s.invert()) r.x = full.x + full.w - r.w;
            }
        }
        const float alpha = s.FinalAlpha() / std::max(s.color().a, 1e-6f);
        if (SDL_Texture* t = Image(s.atlas() + "/" + s.spriteName() + ".png")) Picture(t, r, s.color(), alpha);
        else Box(r, s.color(), alpha);
    }

    void DrawTexture(UITexture& t, const SDL_FRect& full) {
        SDL_FRect r = full;
        r.w = full.w * std::clamp(t.fillAmount(), 0.0f, 1.0f);
        const float alpha = t.FinalAlpha() / std::max(t.color().a, 1e-6f);
        std::string name = t.texture();
        if (name.size() < 4 || name.substr(name.size() - 4) != ".png") name += ".png";
        if (SDL_Texture* tex = Image(name)) Picture(tex, r, t.color(), alpha);
        else Box(r, t.color(), alpha);
    }

    // Draws text glyph by glyph at the measurer's advances: lines from the top of the rectangle,
    // placed across it by the pivot, each glyph centred in its cell (squeezed when wider).
    // `styles` (when not empty) holds a colour and underline per printed glyph, line breaks left out.
    void Text(const std::string& printed, int size, int spacingX, int spacingY, const Rect& world, float pivotX,
              float kx, float ky, const Color& c, float alpha, const std::vector<GlyphStyle>& styles = {}) {
        const int px = int(std::lround(size * ky));
        std::vector<std::string> lines;
        size_t at = 0;
        for (;;) {
            size_t nl = printed.find('\n', at);
            lines.push_back(printed.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
            if (nl == std::string::npos) break;
            at = nl + 1;
        }
        size_t glyph = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const float lw = TextMeasurer::LineWidth(line, size, spacingX) * kx;
            float x = world.x + (world.width - lw) * pivotX + kW / 2.0f;
            const float top = kH / 2.0f - world.yMax() + float(i) * float(size + spacingY) * ky;
            size_t j = 0;
            while (j < line.size()) {
                const uint32_t cp = TextMeasurer::NextCodePoint(line, j);
                const float cell = TextMeasurer::Advance(cp, size) * kx;
                const GlyphStyle st = glyph < styles.size() ? styles[glyph] : GlyphStyle{c, false};
                ++glyph;
                const Uint8 r = Byte(st.color.r), g = Byte(st.color.g), b = Byte(st.color.b);
                const Uint8 a = Byte(st.color.a * alpha);
                if (cp != ' ' && cp != '\t') {
                    if (const Glyph* gl = GlyphOf(px, cp)) {
                        const float gw = std::min(float(gl->w), cell);
                        SDL_FRect dst{x + (cell - gw) / 2, top + (size * ky - float(gl->h)) / 2, gw, float(gl->h)};
                        SDL_SetTextureColorMod(gl->texture, r, g, b);
                        SDL_SetTextureAlphaMod(gl->texture, a);
                        SDL_RenderCopyF(renderer, gl->texture, nullptr, &dst);
                    }
                }
                if (st.underline) {
                    SDL_SetRenderDrawColor(renderer, r, g, b, a);
                    const SDL_FRect u{x, top + size * ky - std::max(1.0f, ky), cell + float(spacingX) * kx, std::max(1.0f, ky)};
                    SDL_RenderFillRectF(renderer, &u);
                }
                x += cell + float(spacingX) * kx;
            }
        }
    }

    void DrawLabel(UILabel& l, const Rect& world) {
        const std::string& printed = l.printedText();
        if (printed.empty()) return;
        const float kx = l.width() > 0 ? world.width / float(l.width()) : 1;
        const float ky = l.height() > 0 ? world.height / float(l.height()) : 1;
        const float alpha = l.FinalAlpha() / std::max(l.color().a, 1e-6f);
        std::vector<GlyphStyle> styles;
        if (l.supportEncoding()) StylesOf(l.text(), printed, l.color(), styles);
        Text(printed, l.finalFontSize(), l.spacingX(), l.spacingY(), world, PivotOffset(l.pivot()).x, kx, ky,
             l.color(), alpha, styles);
    }

    // Skeletons and armatures: a box standing on the object's position with the animation's name.
    void DrawBox(RenderBox& box, const GameObject& go) {
        Vec2 size = box.BoxSize();
        if (size.x <= 0 || size.y <= 0) size = {120, 160};
        const Vec3 s = go.LossyScale();
        const Vec3 p = go.WorldPosition();
        const Rect world{p.x - size.x * std::abs(s.x) / 2, p.y, size.x * std::abs(s.x), size.y * std::abs(s.y)};
        const SDL_FRect r = ToTarget(world);
        SDL_SetRenderDrawColor(renderer, 40, 120, 200, 110);
        SDL_RenderFillRectF(renderer, &r);
        SDL_SetRenderDrawColor(renderer, 90, 180, 255, 255);
        SDL_RenderDrawRectF(renderer, &r);
        std::string name = box.BoxName();
        if (name.empty()) name = box.BoxKind();
        const int fs = 20;
        const Rect line{world.x, world.y + world.height / 2 - fs / 2.0f, world.width, float(fs)};
        Text(name, fs, 0, 0, line, 0.5f, 1, 1, Color::White(), 1);
    }

    void ClipTo(UIPanel* panel) {
        float x0 = 0, y0 = 0, x1 = kW, y1 = kH;
        for (UIPanel* p = panel; p; p = p->gameObject()->parent() ? UIPanel::Find(p->gameObject()->parent()) : nullptr) {
            if (!p->hasClipping()) continue;
            const SDL_FRect c = ToTarget(p->WorldClipRect());
            x0 = std::max(x0, c.x);
            y0 = std::max(y0, c.y);
            x1 = std::min(x1, c.x + c.w);
            y1 = std::min(y1, c.y + c.h);
        }
        const SDL_Rect r{int(std::floor(x0)), int(std::floor(y0)), std::max(0, int(std::ceil(x1 - x0))),
                         std::max(0, int(std::ceil(y1 - y0)))};
        SDL_RenderSetClipRect(renderer, &r);
    }

    void Draw(Runtime& rt) {
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 32, 34, 40, 255);
        SDL_RenderClear(renderer);

        // Boxes are drawn over the widgets of the panel they sit in.
        std::map<UIPanel*, std::vector<std::pair<RenderBox*, GameObject*>>> boxes;
        for (const auto& root : rt.roots()) {
            if (!root->activeInHierarchy()) continue;
            for (RenderBox* b : CollectRenderBoxes(*root)) {
                const std::string_view kind = b->BoxKind();
                auto* c = dynamic_cast<Component*>(b);
                if (!c || (kind != "skeleton" && kind != "armature" && kind != "sprite")) continue;
                boxes[UIPanel::Find(c->gameObject())].push_back({b, c->gameObject()});
            }
        }

        UIPanel* clipped = nullptr;
        VisitDrawOrder(
            rt,
            [&](UIPanel& panel, const DrawCall&, Widget& w, const Rect& world) {
                if (clipped != &panel) ClipTo(clipped = &panel);
                if (auto* l = dynamic_cast<UILabel*>(&w)) DrawLabel(*l, world);
                else if (auto* s = dynamic_cast<UISprite*>(&w)) DrawSprite(*s, ToTarget(world));
                else if (auto* t = dynamic_cast<UITexture*>(&w)) DrawTexture(*t, ToTarget(world));
            },
            [&](UIPanel& panel) {
                auto it = boxes.find(&panel);
                if (it == boxes.end()) return;
                ClipTo(&panel);
                for (auto& [b, go] : it->second) DrawBox(*b, *go);
            });
        SDL_RenderSetClipRect(renderer, nullptr);
        if (auto it = boxes.find(nullptr); it != boxes.end())
            for (auto& [b, go] : it->second) DrawBox(*b, *go);

        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        const SDL_FRect dst = Letterbox(ow, oh);
        SDL_RenderCopyF(renderer, target, nullptr, &dst);
        SDL_RenderPresent(renderer);
        drawn = true;
    }
};

SdlWindow::SdlWindow(Runtime& rt) : rt_(rt), impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() {
    if (impl_->window) rt_.RemoveHook(this);
}

bool SdlWindow::IsOpen() const { return impl_->window && !impl_->closed; }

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
    if (TTF_Init() != 0) Log::Error(std::string("window: SDL_ttf: ") + TTF_GetError());
    else m.ttfUp = true;
    m.imgUp = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!m.imgUp) Log::Error(std::string("window: SDL_image: ") + IMG_GetError());

    m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(o.width, 1),
                                std::max(o.height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m.window) {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (m.renderer) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        m.target = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    }
    if (!m.target) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        impl_ = std::make_unique<Impl>(); // closes whatever was opened
        return false;
    }
    m.imageFolder = o.imageFolder;
    m.fontFile = o.fontFile.empty() ? FindCjkFont() : o.fontFile;
    rt_.input().SetScreenSize(kW, kH);
    rt_.AddHook(this);
    SDL_StartTextInput();
    Log::Info("window: open, " + std::to_string(o.width) + "x" + std::to_string(o.height) + ", font " + m.fontFile);
    return true;
}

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
                if (e.type == SDL_KEYDOWN && !e.key.repeat) in.PressBack();
                break;
            }
            std::string name = SDL_GetKeyName(k);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (name.empty()) break;
            if (e.type == SDL_KEYUP) in.ReleaseKey(name);
            else if (!e.key.repeat) in.PressKey(name);
            break;
        }
        case SDL_TEXTINPUT:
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
    const bool read = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(m.renderer, nullptr);
    const bool saved = read && IMG_SavePNG(s, pngFile.c_str()) == 0;
    if (!saved) Log::Error("window: cannot save " + pngFile + ": " + (read ? IMG_GetError() : SDL_GetError()));
    else Log::Info("window: saved " + pngFile);
    SDL_FreeSurface(s);
    return saved;
}

} // namespace plat
