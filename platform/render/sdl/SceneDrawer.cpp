/*
 * Draws a scene's widgets and render boxes on an SDL renderer, with generated placeholders where a
 * picture is missing. Draw clears the target, sorts the boxes by panel, measures the template
 * scales and then follows the draw order, setting scale and clip whenever the panel changes.
 * Pictures, labels and figures are turned into target-space polygons or placed glyphs before SDL
 * sees them. Along the way the drawer records what it drew and which colours it laid down; labels
 * consult those colours to judge whether they can be read. Fonts, glyphs and pictures are cached
 * for the drawer's lifetime.
 */
#include "platform/render/sdl/SceneDrawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "platform/render/DrawOrder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlaceholderLook.h"
#include "platform/render/RenderBox.h"
#include "platform/render/ScreenFit.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr int kW = SceneDrawer::kWidth;
constexpr int kH = SceneDrawer::kHeight;
constexpr float kPi = 3.14159265358979f;
// Used both to clear the target and as the starting colour in Under, so the contrast check agrees
// with the empty screen.
const Color kClearColor = Color::FromBytes(32, 34, 40);
// Below this ratio a label's colour is too close to what lies under it.
constexpr float kReadableContrast = 3.0f;
// A digit picture's placeholder glyph, as a share of the picture's height.
constexpr float kDigitHeight = 0.9f;
// How much an effect drawn without its art covers what lies under it.
constexpr float kEffectFill = 0.07f;

using Poly = std::vector<Vec2>;

// Rounds to the nearest byte after clamping: 0.5 gives 127.5 + 0.5 = 128. Colours brightened past
// 1 can therefore be passed in as they are.
Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color Sdl(const Color& c, float alpha = 1) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)}; }
// Does not clamp t; a value outside 0..1 extrapolates, which is why callers clamp it first.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// UI space (origin at the centre, y up) to the 720 x 1280 target (origin top left, y down),
// scaled by `fit` round the screen's centre.
Vec2 ToTarget(Vec3 w, float fit) { return {w.x * fit + kW / 2.0f, kH / 2.0f - w.y * fit}; }

bool IsLandscapeBackdrop(const Rect& world) { return ScreenFit::IsLandscapeBackdrop(world); }

// Encodes one code point for SDL_ttf, which takes UTF-8 text. U+4E2D falls in the three-byte range
// and becomes E4 B8 AD: the top 4 bits, then two groups of 6.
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
    // Normalising first resolves inner steps: "a/../b" becomes "b" and passes, "a/../../b" becomes
    // "../b" and is refused. A plain name that begins with two dots is refused as well.
    return fs::path(name).lexically_normal().string().rfind("..", 0) != 0;
}

// Positive when p lies left of the line from a to b (y up), zero on it. ClipConvex uses the sign
// as its inside test and the size as a distance along the crossing edge.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Shoelace sum: positive for corners that run counter-clockwise with y up, negative for clockwise
// ones.
float SignedArea(const Poly& p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// The part of a convex polygon inside a convex clip polygon (either winding).
Poly ClipConvex(Poly subject, Poly clip) {
    // The inside test below means "left of the edge", which holds for the interior only when the
    // clip runs counter-clockwise.
    if (SignedArea(clip) < 0) std::reverse(clip.begin(), clip.end());
    // Cuts the subject by one clip edge after another, the result of each cut being the input of
    // the next. It stops early once nothing is left.
    for (size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        const Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        Poly out;
        for (size_t i = 0; i < subject.size(); ++i) {
            const Vec2 p = subject[i], q = subject[(i + 1) % subject.size()];
            const float cp = Cross(a, b, p), cq = Cross(a, b, q);
            if (cp >= 0) out.push_back(p);
            // The edge crosses the clip line when exactly one end is inside, so cp - cq cannot be
            // zero here. With cp = 3 and cq = -1 the crossing lies at t = 3 / 4 of the way from p
            // to q.
            if ((cp >= 0) != (cq >= 0)) {
                const float t = cp / (cp - cq);
                out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        subject = std::move(out);
    }
    return subject;
}

// Builds the outline as four quarter circles; the straight sides appear between the last point of
// one corner and the first of the next. The point order flips when y points down, which both
// ClipConvex and the triangle fan in Fill accept.
Poly RoundedRect(const Rect& r, float radius) {
    // Two corners share a side, so a radius may take at most half of the shorter one.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    if (radius < 0.5f) return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // Larger corners get more steps: a radius of 12 gives 6 segments, hence 7 points per corner
    // and 28 in total.
    const int segs = std::clamp(int(radius / 2), 3, 10);
    const Vec2 centres[4] = {{r.xMax() - radius, r.y + radius}, {r.xMax() - radius, r.yMax() - radius},
                             {r.x + radius, r.yMax() - radius}, {r.x + radius, r.y + radius}};
    Poly p;
    for (int c = 0; c < 4; ++c) {
        const float start = -kPi / 2 + float(c) * kPi / 2; // counter-clockwise from the lower right
        for (int i = 0; i <= segs; ++i) {
            const float a = start + float(i) / float(segs) * kPi / 2;
            p.push_back({centres[c].x + std::cos(a) * radius, centres[c].y + std::sin(a) * radius});
        }
    }
    return p;
}

// The first point is not repeated at the end; the users of a Poly close it themselves.
Poly Disc(Vec2 c, float radius, int segs = 24) {
    Poly p;
    for (int i = 0; i < segs; ++i) {
        const float a = float(i) / float(segs) * 2 * kPi;
        p.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
    return p;
}

// A pointer standing in its rectangle (y up), its tip at the bottom middle.
Poly DownArrow(const Rect& r) { return {{r.center().x, r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}; }

// Whether a shown label of the object's own children prints something on it.
bool CarriesText(const GameObject& go) {
    for (size_t i = 0; i < go.childCount(); ++i) {
        const GameObject* child = go.GetChild(i);
        if (!child || !child->activeInHierarchy()) continue;
        if (const auto* l = child->GetComponent<UILabel>(); l && l->enabled() && !l->text().empty()) return true;
    }
    return false;
}

// Where a filled picture shows, as convex pieces of its rectangle (y up). Radial fills sweep
// clockwise (counter-clockwise when inverted) from twelve o'clock (Radial360, round the centre),
// from nine o'clock (Radial180, round the bottom middle) or from twelve o'clock round the lower
// left corner (Radial90).
std::vector<Poly> FillRegions(const Rect& r, FillDirection dir, float amount, bool invert) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // A full fill is the plain rectangle. DrawPicture relies on this by asking for an amount of 1
    // when the picture is not a filled one.
    if (amount >= 1) return {{{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}};
    if (amount <= 0) return {};
    if (dir == FillDirection::Horizontal || dir == FillDirection::Vertical) {
        Rect f = r;
        if (dir == FillDirection::Horizontal) {
            // A width of 200 at 0.25 shows the left 50 units, or the right 50 when inverted.
            f.width = r.width * amount;
            if (invert) f.x = r.xMax() - f.width;
        } else {
            f.height = r.height * amount;
            if (invert) f.y = r.yMax() - f.height;
        }
        return {{{f.x, f.y}, {f.xMax(), f.y}, {f.xMax(), f.yMax()}, {f.x, f.yMax()}}};
    }
    // Angles are in degrees clockwise from straight up, since `at` takes x from the sine and y
    // from the cosine. The half circle thus starts at -90, pointing left, and its inverted form at
    // 90.
    Vec2 c = r.center();
    float start = 0, sweep = 360;
    if (dir == FillDirection::Radial180) c = {r.center().x, r.y}, start = invert ? 90 : -90, sweep = 180;
    else if (dir == FillDirection::Radial90) c = {r.x, r.y}, start = invert ? 90 : 0, sweep = 90;
    sweep *= amount;
    const float sign = invert ? -1.0f : 1.0f;
    // Longer than any distance inside the rectangle, so the far side of a wedge lies beyond its
    // corners. Even in the middle of a 60 degree wedge that side is about 0.87 * reach away. The
    // wedges therefore extend past the rectangle and the placeholder shapes are cut by them.
    const float reach = 2 * (r.width + r.height);
    auto at = [&](float deg) {
        const float a = deg * kPi / 180;
        return Vec2{c.x + std::sin(a) * reach, c.y + std::cos(a) * reach};
    };
    std::vector<Poly> out;
    // Splits the sweep into wedges of at most 60 degrees, each a convex triangle. Radial360 at 0.4
    // sweeps 144 degrees and yields 60, 60 and 24. The small tolerance avoids an extra sliver
    // caused by rounding.
    for (float done = 0; done < sweep - 1e-4f;) {
        const float step = std::min(60.0f, sweep - done);
        out.push_back({c, at(start + sign * done), at(start + sign * (done + step))});
        done += step;
    }
    return out;
}

Rect Bounds(const Poly& p) {
    if (p.empty()) return {};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (Vec2 v : p) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A cached glyph picture with its size in pixels. A null texture records that the glyph could not
// be made, so it is not tried again.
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
    // Colour tags nest, so the colours form a stack. The label's own colour at the bottom is never
    // popped, which keeps back() valid even when there are more closing tags than opening ones.
    std::vector<Color> colours{base};
    bool underline = false;
    size_t r = 0;
    auto applyTags = [&] {
        // Takes several tags in a row; a length of 0 means that no tag starts at r. The view drops
        // the two brackets round the tag's content.
        while (size_t n = TextMeasurer::MarkupTagLength(raw, r)) {
            const std::string_view tag(raw.data() + r + 1, n - 2);
            if (tag == "-") {
                if (colours.size() > 1) colours.pop_back();
            } else if (tag == "u") {
                underline = true;
            } else if (tag == "/u") {
                underline = false;
            } else if (tag == "~") { // the empty tag of escaped text
            } else {
                // Reads two hex digits as a channel: FF8000 gives 1, about 0.5 and 0. Six digits
                // keep the label's alpha, while eight multiply it by their own.
                auto hex = [&](size_t k) { return float(std::stoi(std::string(tag.substr(k, 2)), nullptr, 16)) / 255.0f; };
                colours.push_back({hex(0), hex(2), hex(4), tag.size() == 8 ? hex(6) * base.a : base.a});
            }
            r += n;
        }
    };
    for (size_t p = 0; p < printed.size();) {
        const uint32_t cp = TextMeasurer::NextCodePoint(printed, p);
        // Line breaks get no entry, because Layout splits the text at them and counts just the
        // remaining glyphs. Both must skip the same characters or the styles would shift.
        if (cp == '\n') continue;
        // The search below may run to the end of the raw text and apply tags on the way, so
        // position, colours and underline are saved for a rewind.
        const size_t keep = r;
        const std::vector<Color> keptColours = colours;
        const bool keptUnderline = underline;
        bool found = false;
        while (r < raw.size()) {
            applyTags();
            if (r >= raw.size()) break;
            // Raw characters that do not match are passed over, as layout may have dropped them.
            // For raw "ab cd" printed as "ab" and "cd" on two lines, the blank is skipped here
            // when 'c' is looked for.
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

// One glyph where the label's layout puts it on the target.
struct PlacedGlyph {
    uint32_t cp = 0;
    Vec2 centre;
    float cellW = 0;   // target pixels
    float lineH = 0;   // target pixels
    int px = 0;        // font size in target pixels
    float angle = 0;   // degrees, clockwise on the target
    GlyphStyle style;
};

} // namespace

// Holds the caches and the state of the current frame. It owns its fonts and textures but borrows
// the renderer, which must outlive it because the destructor still destroys textures that belong
// to it.
struct SceneDrawer::Impl {
    SDL_Renderer* renderer;
    std::string fontFile, imageFolder;
    bool fontMissingLogged = false;
    // Open fonts by pixel size; nullptr marks a size that failed to open.
    std::map<int, TTF_Font*> fonts;
    // Keyed by pixel size and code point. The pictures are white and get their colour when drawn,
    // so one entry serves every colour.
    std::map<std::pair<int, uint32_t>, Glyph> glyphs;
    std::map<std::string, SDL_Texture*> images; // nullptr: no picture there
    // Paths of labels already reported as hard to read, so the log gets one line per label and not
    // one per frame.
    std::set<std::string> outlinedLogged;
    std::vector<DrawnItem> drawn;
    // What the frame filled so far (target rectangle and colour), to judge what lies under a label.
    std::vector<std::pair<Rect, Color>> fills;
    // The scale the current panel's template is drawn at, so that one made for a larger
    // screen fits whole; per template, and for the topmost one, which pointer input follows.
    float fit = 1;
    ScreenFit fits;
    float topFit = 1;

    // Depends on `fit`, so the scale of the panel at hand must be set before anything is placed.
    Vec2 T(Vec3 w) const { return ToTarget(w, fit); }

    Impl(SDL_Renderer* r, std::string font, std::string images_)
        : renderer(r), fontFile(std::move(font)), imageFolder(std::move(images_)) {}

    ~Impl() {
        for (auto& [k, g] : glyphs) SDL_DestroyTexture(g.texture);
        for (auto& [k, t] : images)
            if (t) SDL_DestroyTexture(t);
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
    }

    // Opens a size on first use and remembers the outcome, a failure included, so the file is not
    // opened again for every glyph. The error is logged once for all sizes.
    TTF_Font* Font(int px) {
        px = std::clamp(px, 1, 512);
        auto it = fonts.find(px);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = fontFile.empty() || !TTF_WasInit() ? nullptr : TTF_OpenFontIndex(fontFile.c_str(), px, 0);
        if (!f && !fontMissingLogged) {
            Log::Error("window: cannot open font \"" + fontFile + "\": " + TTF_GetError() + "; labels are not drawn");
            fontMissingLogged = true;
        }
        fonts[px] = f;
        return f;
    }

    // Returns nullptr when the glyph cannot be drawn. The pointer stays valid while further glyphs
    // are added, because std::map does not move its elements; DrawPicture keeps several at once.
    const Glyph* GlyphOf(int px, uint32_t cp) {
        // The same clamp as in Font, so sizes beyond the limit share one entry.
        px = std::clamp(px, 1, 512);
        auto key = std::make_pair(px, cp);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second.texture ? &it->second : nullptr;
        Glyph g;
        if (TTF_Font* f = Font(px)) {
            // Rendered in white because SDL's colour modulation multiplies: white takes on exactly
            // the colour asked for.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, Utf8Of(cp).c_str(), SDL_Color{255, 255, 255, 255})) {
                g.texture = SDL_CreateTextureFromSurface(renderer, s);
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
                g.w = s->w;
                g.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        auto& slot = glyphs[key] = g;
        return slot.texture ? &slot : nullptr;
    }

    // A missing picture is said once per name, so a placeholder never hides it silently.
    SDL_Texture* Image(const std::string& relative) {
        auto it = images.find(relative);
        if (it != images.end()) return it->second;
        SDL_Texture* t = nullptr;
        if (!imageFolder.empty() && SafeRelative(relative)) {
            const fs::path file = fs::path(imageFolder) / relative;
            // With an error code, a path that cannot be examined counts as no file and does not
            // throw.
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) {
                t = IMG_LoadTexture(renderer, file.string().c_str());
                if (!t) Log::Error("window: cannot load picture " + file.string() + ": " + IMG_GetError());
            }
        }
        if (!t) Log::Info("window: no picture \"" + relative + "\", drawn as a placeholder");
        // A missing picture is stored as nullptr, so the disk is not searched and the message not
        // repeated in later frames. A file added afterwards is not noticed by this drawer.
        images[relative] = t;
        return t;
    }

    // A convex polygon on the target, each corner in its own colour (and texture position).
    void Fill(const Poly& pts, const std::vector<Color>& colours, float alpha, SDL_Texture* tex = nullptr,
              const Poly* uv = nullptr) {
        // Fewer than three corners enclose nothing. This also covers a polygon that was clipped
        // away, whose colour list may be empty; the index below needs at least one colour.
        if (pts.size() < 3) return;
        std::vector<SDL_Vertex> v(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            v[i].position = {pts[i].x, pts[i].y};
            // Corners beyond the end of the list take its last colour, so a list of one paints the
            // whole polygon.
            v[i].color = Sdl(colours[std::min(i, colours.size() - 1)], alpha);
            v[i].tex_coord = uv ? SDL_FPoint{(*uv)[i].x, (*uv)[i].y} : SDL_FPoint{0, 0};
        }
        std::vector<int> idx;
        // Fans triangles out from corner 0, which is right for convex shapes: four corners give 0
        // 1 2 and 0 2 3.
        for (size_t i = 1; i + 1 < pts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
        SDL_RenderGeometry(renderer, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }

    void FillFlat(const Poly& pts, const Color& c, float alpha) { Fill(pts, {c}, alpha); }

    // Keeps the bounding rectangle, not the exact shape, so a disc also counts in its corners.
    // Fills that are nearly invisible are left out, as they would not change a label's contrast.
    void Remember(const Poly& target, const Color& c, float alpha) {
        if (target.size() < 3 || c.a * alpha <= 0.01f) return;
        fills.push_back({Bounds(target), {c.r, c.g, c.b, c.a * alpha}});
    }

    // What the frame shows at a target point so far.
    Color Under(Vec2 p) const {
        // Replays the remembered fills in the order they were drawn, blending each one that
        // contains the point over the result so far. The order must be kept, since a later opaque
        // fill hides the earlier ones.
        Color c = kClearColor;
        for (const auto& [r, f] : fills)
            if (r.Contains(p)) c = Lerp(c, {f.r, f.g, f.b, 1}, std::clamp(f.a, 0.0f, 1.0f));
        return c;
    }

    // ---- pictures and placeholders ----

    // A widget's local rectangle (y up) mapped to the target: by its transform, or over the
    // whole screen for a backdrop made for a landscape screen.
    std::function<Vec2(Vec2)> Mapper(const Widget& w, const Rect& local, bool& backdrop) const {
        // Tells the caller which mapping was chosen, so that it can adapt the placeholder's
        // corners.
        backdrop = IsLandscapeBackdrop(w.WorldRect());
        // Stretches the rectangle over the whole target and ignores both transform and scale. The
        // centre of the local rectangle lands on (360, 640); y is turned over on the way.
        if (backdrop)
            return [local](Vec2 p) {
                return Vec2{(p.x - local.x) / local.width * kW, (1 - (p.y - local.y) / local.height) * kH};
            };
        // The scale is copied, but the object is held by pointer, so the mapping must not outlive
        // the widget.
        const GameObject* go = w.gameObject();
        return [go, k = fit](Vec2 p) { return ToTarget(go->TransformPoint({p.x, p.y, 0}), k); };
    }

    void DrawPicture(Widget& w, const std::string& name, const std::string& file, SpriteType type, FillDirection dir,
                     float amount, bool invert) {
        const Rect local = w.LocalRect();
        if (local.width <= 0 || local.height <= 0) return;
        bool backdrop = false;
        auto map = Mapper(w, local, backdrop);
        // Takes the widget's own alpha out of FinalAlpha, because Fill multiplies by the colour's
        // alpha again. With an own alpha of 0.5 and a final one of 0.4 the factor is 0.8, and 0.5
        // * 0.8 gives 0.4. The lower bound prevents a division by zero.
        const float alpha = w.FinalAlpha() / std::max(w.color().a, 1e-6f);
        // Other types ignore the fill amount and get the whole rectangle as one region.
        const std::vector<Poly> regions = type == SpriteType::Filled ? FillRegions(local, dir, amount, invert)
                                                                     : FillRegions(local, dir, 1, false);
        auto toTarget = [&](const Poly& p) {
            Poly t;
            for (Vec2 v : p) t.push_back(map(v));
            return t;
        };
        Poly whole;
        for (const Poly& region : regions) {
            const Poly t = toTarget(region);
            whole.insert(whole.end(), t.begin(), t.end());
        }
        // Recorded before the paths part, so a picture and its placeholder are listed alike.
        drawn.push_back({&w, w.gameObject()->Path(), w.KindName(), Bounds(whole)});

        if (SDL_Texture* tex = Image(file)) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            for (const Poly& region : regions) {
                Poly uv;
                // Texture coordinates start at the top while local y points up, hence the 1 - ...:
                // the local top edge gets 0 and the bottom edge 1.
                for (Vec2 p : region) uv.push_back({(p.x - local.x) / local.width, 1 - (p.y - local.y) / local.height});
                Fill(toTarget(region), {w.color()}, alpha, tex, &uv);
            }
            // The picture's real colours are not examined; a middle grey stands in for them when a
            // label on top is checked for contrast.
            Remember(toTarget(regions.empty() ? Poly{} : regions.front()), {0.5f, 0.5f, 0.5f, w.color().a}, alpha);
            return;
        }

        const PlaceholderLook look =
            PlaceholderLook::Of(name, local.width, local.height, w.color(), type == SpriteType::Sliced);
        if (look.shape == PlaceholderLook::Shape::Digit) return DrawDigit(look, local, map, w.FinalAlpha());
        const float radius = backdrop ? 0 : look.radius;
        // The edge takes at most a quarter of the shorter side, so the inside keeps at least half
        // of it. A picture of 20 x 60 with an edge of 8 gets 5, leaving 10 x 50.
        const float e = std::min(look.edgeWidth, std::min(local.width, local.height) / 4);
        const Rect innerRect{local.x + e, local.y + e, local.width - 2 * e, local.height - 2 * e};
        auto shape = [&](const Rect& r, float corner) {
            switch (look.shape) {
            case PlaceholderLook::Shape::Disc: return Disc(r.center(), std::min(r.width, r.height) / 2);
            case PlaceholderLook::Shape::Arrow: return DownArrow(r);
            default: return RoundedRect(r, corner);
            }
        };
        const Poly outer = shape(local, radius);
        // An arrow needs uneven margins, as its slanted sides and its tip would otherwise get a
        // thinner edge than its flat top: 2e at the sides, 2.5e at the tip and e at the top.
        const Poly inner = look.shape == PlaceholderLook::Shape::Arrow
                               ? DownArrow({local.x + 2 * e, local.y + 2.5f * e, local.width - 4 * e, local.height - 3.5f * e})
                               : shape(innerRect, std::max(0.0f, radius - e));
        // Shades by the height in the full rectangle, so a partly filled picture shows the
        // matching part of the gradient and not a squeezed copy of it.
        auto shade = [&](const Poly& p) {
            std::vector<Color> cs;
            for (Vec2 v : p) cs.push_back(Lerp(look.bottom, look.top, std::clamp((v.y - local.y) / local.height, 0.0f, 1.0f)));
            return cs;
        };
        for (const Poly& region : regions) {
            // Clipping happens in local space, before mapping, where the fill regions are defined.
            // The outer shape goes down first in the edge colour; the inner one covers it except
            // for the rim.
            const Poly o = ClipConvex(outer, region);
            const Poly i = ClipConvex(inner, region);
            FillFlat(toTarget(o), look.edge, alpha);
            Fill(toTarget(i), shade(i), alpha);
            Remember(toTarget(i), look.fill, alpha);
        }
        // A caption of the widget's own says what it is; the letter under it would only garble it.
        if (!look.letter.empty() && (type != SpriteType::Filled || amount >= 1) && !CarriesText(*w.gameObject())) {
            // Dark ink on light fills and white ink on dark ones.
            const Color ink = Luminance(look.fill) > 0.35f ? Color{0.1f, 0.1f, 0.12f, 1} : Color{1, 1, 1, 1};
            const float size = std::min(local.width, local.height) * 0.55f;
            const Vec2 c = map(local.center());
            const Vec2 up = map({local.center().x, local.center().y + 1});
            // Target pixels per local unit, found by mapping a step of one unit upwards. This
            // works for both mappings, so the letter follows the object's scale or the stretch of
            // a backdrop.
            const float k = std::hypot(up.x - c.x, up.y - c.y);
            // A grade picture's letters ("SSS") side by side, centred together.
            std::vector<const Glyph*> glyphs;
            float total = 0;
            // The position advances inside the condition, so a character without a glyph is
            // skipped and the loop still ends.
            for (size_t at = 0; at < look.letter.size();)
                if (const Glyph* g = GlyphOf(int(std::lround(size * k)), TextMeasurer::NextCodePoint(look.letter, at))) {
                    glyphs.push_back(g);
                    total += float(g->w);
                }
            float x = c.x - total / 2;
            for (const Glyph* g : glyphs) {
                SDL_FRect dst{x, c.y - g->h / 2.0f, float(g->w), float(g->h)};
                // The texture is shared through the cache and may still carry the tint of its last
                // use, so colour and alpha are set before each copy.
                SDL_SetTextureColorMod(g->texture, Byte(ink.r), Byte(ink.g), Byte(ink.b));
                SDL_SetTextureAlphaMod(g->texture, Byte(ink.a * w.FinalAlpha()));
                SDL_RenderCopyF(renderer, g->texture, nullptr, &dst);
                x += float(g->w);
            }
        }
    }

    // A digit picture's placeholder: the digit itself, as tall as the picture, ringed so that it
    // reads on any battle background.
    void DrawDigit(const PlaceholderLook& look, const Rect& local, const std::function<Vec2(Vec2)>& map, float alpha) {
        // Uses the same one-unit probe as the letters in DrawPicture to get from local size to
        // pixels.
        const Vec2 c = map(local.center());
        const Vec2 up = map({local.center().x, local.center().y + 1});
        const float k = std::hypot(up.x - c.x, up.y - c.y);
        PlacedGlyph g;
        size_t at = 0;
        g.cp = TextMeasurer::NextCodePoint(look.letter, at);
        // A picture 100 units high drawn at half size gives 100 * 0.9 * 0.5 = 45 pixels.
        g.px = int(std::lround(local.height * kDigitHeight * k));
        if (g.px <= 0) return;
        g.centre = c;
        g.cellW = TextMeasurer::Advance(g.cp, g.px);
        g.lineH = float(g.px);
        // The fill's own alpha is replaced by 1; the widget's fading comes in through the alpha
        // argument.
        g.style = {{look.fill.r, look.fill.g, look.fill.b, 1}, false};
        const std::vector<PlacedGlyph> placed{g};
        // The ring goes first so that the digit lies on top of it. Its width grows with the digit:
        // 1.5 pixels up to a size of 21, then a fourteenth of the size.
        Ring(placed, alpha, std::max(1.5f, float(g.px) / 14), look.edge);
        Glyphs(placed, alpha, {}, nullptr);
    }

    // ---- text ----

    std::vector<PlacedGlyph> Layout(UILabel& l) {
        std::vector<PlacedGlyph> out;
        const std::string& printed = l.printedText();
        if (printed.empty()) return out;
        const int size = l.finalFontSize();
        const Rect local = l.LocalRect();
        const Vec2 pivot = PivotOffset(l.pivot());
        const GameObject* go = l.gameObject();
        // Maps the origin and one unit along each axis to see what the transform does on the
        // target. The lengths of the two steps are the scales, the template's fit included, and
        // the direction of the x step is the rotation.
        const Vec2 o = T(go->TransformPoint({0, 0, 0}));
        const Vec2 ex = T(go->TransformPoint({1, 0, 0})) - o;
        const Vec2 ey = T(go->TransformPoint({0, 1, 0})) - o;
        const float kx = std::hypot(ex.x, ex.y), ky = std::hypot(ey.x, ey.y);
        // On a target whose y points down a positive angle turns clockwise, the sense
        // SDL_RenderCopyExF expects.
        const float angle = std::atan2(ex.y, ex.x) * 180 / kPi;
        std::vector<GlyphStyle> styles;
        // Without markup the list stays empty and every glyph falls back to the label's colour
        // below.
        if (l.supportEncoding()) StylesOf(l.text(), printed, l.color(), styles);

        std::vector<std::string> lines;
        // Keeps empty lines, among them the one after a final line break, because they take up
        // height as well.
        for (size_t at = 0;;) {
            const size_t nl = printed.find('\n', at);
            lines.push_back(printed.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
            if (nl == std::string::npos) break;
            at = nl + 1;
        }
        const float lineStep = float(size + l.spacingY());
        // There is one gap fewer than there are lines: three lines of size 20 with a spacing of 4
        // make 60 + 8 = 68.
        const float textH = float(lines.size()) * float(size) + float(lines.size() - 1) * float(l.spacingY());
        // Lines stand in the rectangle where its pivot says: at the top, the middle or the bottom.
        const float top = local.yMax() - (local.height - textH) * (1 - pivot.y);
        // Runs on across the lines and matches the index used by StylesOf, which has no entries
        // for line breaks.
        size_t glyph = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            // The free width is divided by the pivot: with 200 units of room and a line of 140, a
            // pivot of 0.5 leaves 30 on the left.
            float x = local.x + (local.width - TextMeasurer::LineWidth(line, size, l.spacingX())) * pivot.x;
            const float midY = top - float(i) * lineStep - float(size) / 2;
            for (size_t j = 0; j < line.size();) {
                const uint32_t cp = TextMeasurer::NextCodePoint(line, j);
                // Measured at the label's font size in local units; the scale comes in afterwards,
                // so the spacing between glyphs stays the same at any size on the target.
                const float cell = TextMeasurer::Advance(cp, size);
                PlacedGlyph g;
                g.cp = cp;
                // Sends the centre of the cell through the transform, so turned labels keep their
                // glyphs on a slanted line.
                g.centre = T(go->TransformPoint({x + cell / 2, midY, 0}));
                // Includes the spacing after the glyph, so that the underlines of neighbouring
                // glyphs join up.
                g.cellW = (cell + float(l.spacingX())) * kx;
                g.lineH = float(size) * ky;
                g.px = int(std::lround(float(size) * ky));
                g.angle = angle;
                g.style = glyph < styles.size() ? styles[glyph] : GlyphStyle{l.color(), false};
                ++glyph;
                out.push_back(g);
                x += cell + float(l.spacingX());
            }
        }
        return out;
    }

    // One pass of a label's glyphs: in their own colours, or all in `solid`, moved by `offset`;
    // with a gradient, each glyph shaded from its top colour to its bottom one.
    void Glyphs(const std::vector<PlacedGlyph>& placed, float alpha, Vec2 offset, const Color* solid,
                const UILabel* gradient = nullptr) {
        for (const PlacedGlyph& g : placed) {
            // A solid pass still takes over each glyph's own alpha, so the shadow or outline of a
            // translucent part is as faint as the part itself.
            const Color c = solid ? Color{solid->r, solid->g, solid->b, solid->a * g.style.color.a} : g.style.color;
            if (g.cp != ' ' && g.cp != '\t')
                if (const Glyph* gl = GlyphOf(g.px, g.cp)) {
                    // A glyph wider than its cell is squeezed to fit, which keeps the drawn text
                    // inside the measured width; a narrower one keeps its size and is centred.
                    const float gw = std::min(float(gl->w), g.cellW);
                    if (gradient) {
                        ShadedGlyph(*gl, g, gw, offset, c * gradient->gradientTop(), c * gradient->gradientBottom(), alpha);
                    } else {
                        SDL_FRect dst{g.centre.x - gw / 2 + offset.x, g.centre.y - float(gl->h) / 2 + offset.y, gw, float(gl->h)};
                        SDL_SetTextureColorMod(gl->texture, Byte(c.r), Byte(c.g), Byte(c.b));
                        SDL_SetTextureAlphaMod(gl->texture, Byte(c.a * alpha));
                        SDL_RenderCopyExF(renderer, gl->texture, nullptr, &dst, g.angle, nullptr, SDL_FLIP_NONE);
                    }
                }
            // Outside the test for blanks on purpose: a space between underlined words has no
            // glyph, but its stretch of the line must be drawn.
            if (g.style.underline) {
                SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha));
                const float t = std::max(1.0f, g.lineH / 16);
                const SDL_FRect u{g.centre.x - g.cellW / 2 + offset.x, g.centre.y + g.lineH / 2 - t + offset.y, g.cellW, t};
                SDL_RenderFillRectF(renderer, &u);
            }
        }
    }

    // A glyph as a textured quad turned with its label, its upper corners in `top`, its lower
    // ones in `bottom`.
    void ShadedGlyph(const Glyph& gl, const PlacedGlyph& g, float gw, Vec2 offset, const Color& top, const Color& bottom,
                     float alpha) {
        // Turns the corners by hand, because a gradient needs a colour per corner and
        // SDL_RenderCopyExF offers one tint for the whole picture.
        const float a = g.angle * kPi / 180, cs = std::cos(a), sn = std::sin(a);
        const Vec2 c{g.centre.x + offset.x, g.centre.y + offset.y};
        const float hw = gw / 2, hh = float(gl.h) / 2;
        auto corner = [&](float x, float y) { return Vec2{c.x + x * cs - y * sn, c.y + x * sn + y * cs}; };
        const Poly quad{corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
        const Poly uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_SetTextureColorMod(gl.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(gl.texture, 255);
        // The colours follow the corner order of the quad: upper left, upper right, lower right,
        // lower left. The glyph is white, so they show unchanged.
        Fill(quad, {top, top, bottom, bottom}, alpha, gl.texture, &uv);
    }

    // Imitates an outline with eight copies at distance d, 45 degrees apart. It has to be drawn
    // before the text, which would otherwise be covered. The copies overlap, so a translucent ring
    // comes out denser than a single copy.
    void Ring(const std::vector<PlacedGlyph>& placed, float alpha, float d, const Color& c) {
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * kPi / 4;
            Glyphs(placed, alpha, {std::cos(a) * d, std::sin(a) * d}, &c);
        }
    }

    void DrawLabel(UILabel& l) {
        const std::vector<PlacedGlyph> placed = Layout(l);
        // A label that prints nothing leaves no entry in the list of drawn items.
        if (placed.empty()) return;
        const float alpha = l.FinalAlpha() / std::max(l.color().a, 1e-6f);
        const Rect world = l.WorldRect();
        // The upper left corner on the target comes from the smallest x and the largest y, since y
        // changes direction.
        const Vec2 corner = T({world.x, world.yMax(), 0});
        const Rect target{corner.x, corner.y, world.width * fit, world.height * fit};
        drawn.push_back({&l, l.gameObject()->Path(), l.KindName(), target});

        const Vec2 d = l.effectDistance();
        // The distance is applied in target pixels, so a positive y moves the shadow down. A
        // shadowed label still goes through the contrast check below; one with an outline of its
        // own does not.
        if (l.effectStyle() == LabelEffect::Shadow) Glyphs(placed, alpha, {d.x, d.y}, &l.effectColor());
        if (l.effectStyle() == LabelEffect::Outline)
            Ring(placed, alpha, std::max(std::abs(d.x), std::abs(d.y)), l.effectColor());
        else
            OutlineIfHardToRead(l, placed, alpha);
        Glyphs(placed, alpha, {}, nullptr, l.applyGradient() ? &l : nullptr);
    }

    // A platform choice: text the player could not tell from what lies under it (its own alpha
    // taken into account) gets a thin outline in black or white, whichever stands out more from
    // the text. A shadow alone does not make such text readable, an outline of the template does.
    void OutlineIfHardToRead(UILabel& l, const std::vector<PlacedGlyph>& placed, float alpha) {
        // Falls to the lowest contrast among the glyphs, so a single unreadable one is enough for
        // an outline. A label of blanks keeps the starting value and gets none.
        float worst = 21;
        for (const PlacedGlyph& g : placed) {
            if (g.cp == ' ' || g.cp == '\t') continue;
            const Color bg = Under(g.centre);
            // Judges the colour as it appears after blending: white text at an alpha of 0.1 on
            // black is seen as a dark grey and fails, though pure white would pass.
            const Color seen = Lerp(bg, {g.style.color.r, g.style.color.g, g.style.color.b, 1},
                                    std::clamp(g.style.color.a * alpha, 0.0f, 1.0f));
            worst = std::min(worst, ContrastRatio(seen, bg));
        }
        if (worst >= kReadableContrast) return;
        const Color text = l.color();
        // Chosen once from the label's base colour, so text with several markup colours gets one
        // uniform outline.
        const Color ink = ContrastRatio(text, Color::Black()) >= ContrastRatio(text, Color::White())
                              ? Color{0.05f, 0.05f, 0.07f, 1}
                              : Color{1, 1, 1, 1};
        // The outline keeps an alpha of at least 0.8 even when the label is fainter. A glyph size
        // of 28 gives a width of 2 pixels.
        Ring(placed, std::max(alpha, 0.8f), std::max(1.5f, float(placed.front().px) / 14), ink);
        const std::string path = l.gameObject()->Path();
        if (outlinedLogged.insert(path).second) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.1f", double(worst));
            Log::Info("window: label " + path + " is too close in colour to what lies under it (" + ratio +
                      ":1), drawn with an outline");
        }
        Glyphs(placed, alpha, {}, nullptr, l.applyGradient() ? &l : nullptr);
    }

    // ---- skeletons, armatures, particles ----

    void DrawFigure(RenderBox& box, const GameObject& go, const std::string& kind) {
        const Rect bounds = FigureBounds(box, go);
        const float w = bounds.width * fit, h = bounds.height * fit;
        // The object's position marks the feet and the figure rises from there, towards smaller y
        // on the target.
        const Vec2 feet = T(go.WorldPosition());
        const float top = feet.y - h;
        const Color body = PlaceholderLook::HueOf(go.name());
        const Color dark{body.r * 0.55f, body.g * 0.55f, body.b * 0.55f, 1};
        const Color light{std::min(1.0f, body.r * 1.2f + 0.1f), std::min(1.0f, body.g * 1.2f + 0.1f),
                          std::min(1.0f, body.b * 1.2f + 0.1f), 1};
        // Limited by both sides, so that neither a wide nor a tall box gets an outsized head: 100
        // x 200 gives min(20, 26) = 20.
        const float r = std::min(w * 0.2f, h * 0.13f);
        auto shaded = [&](const Poly& p, float y0, float y1) {
            std::vector<Color> cs;
            // Light at y0 and dark at y1. The lower bound of 1 on the span avoids dividing by zero
            // for a tiny figure.
            for (Vec2 v : p) cs.push_back(Lerp(light, dark, std::clamp((v.y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f)));
            return cs;
        };
        Poly ground = Disc({0, 0}, w * 0.34f, 20);
        // Flattens a disc to a quarter of its height, which makes it look like a shadow on the
        // ground.
        for (Vec2& v : ground) v = {feet.x + v.x, feet.y - 2 + v.y * 0.25f};
        FillFlat(ground, {0, 0, 0, 0.3f}, 1);
        const Rect legs{feet.x - w * 0.2f, feet.y - h * 0.32f, w * 0.4f, h * 0.32f};
        Fill(RoundedRect(legs, w * 0.08f), {dark}, 1);
        // Starts just below the head. In a figure of 100 x 200 the torso runs from 46 to 136 below
        // the top, and the legs start at 136, so the parts meet.
        const Rect torso{feet.x - w * 0.28f, top + 2 * r + h * 0.03f, w * 0.56f, h * 0.45f};
        const Poly t = RoundedRect(torso, w * 0.14f);
        // The outline is the same shape two pixels larger on each side, laid underneath.
        FillFlat(RoundedRect({torso.x - 2, torso.y - 2, torso.width + 4, torso.height + 4}, w * 0.14f + 2), dark, 1);
        Fill(t, shaded(t, torso.y, torso.yMax()), 1);
        const Poly head = Disc({feet.x, top + r}, r);
        FillFlat(Disc({feet.x, top + r}, r + 2), dark, 1);
        Fill(head, shaded(head, top, top + 2 * r), 1);
        // Only the torso is remembered as background; a label over the head or the legs is judged
        // by what was filled before.
        Remember(t, body, 1);
        // No caption: the animation's name under a figure would read as the game's own text.
        drawn.push_back({nullptr, go.Path(), kind, {feet.x - w / 2, top, w, h}});
    }

    // An effect without its art (light rays, speed lines) is no figure: a faint frame of its
    // bounds, brighter towards the edge, so that the field and the counts under it still read.
    // It plays round its object's position, where a figure stands on it.
    void DrawEffect(RenderBox& box, const GameObject& go, const std::string& kind) {
        const Rect bounds = FigureBounds(box, go);
        const float w = bounds.width * fit, h = bounds.height * fit;
        const Vec2 c = T(go.WorldPosition());
        const Rect r{c.x - w / 2, c.y - h / 2, w, h};
        const Color hue = PlaceholderLook::HueOf(go.name());
        const Color glow{hue.r * 0.5f + 0.5f, hue.g * 0.5f + 0.5f, hue.b * 0.5f + 0.5f, 1};
        const Poly inside = RoundedRect(r, 0);
        FillFlat(inside, glow, kEffectFill);
        Remember(inside, glow, kEffectFill);
        // A frame line is 1.5% of the shorter side, kept between 1 and 6 pixels; a side of 200
        // gives 3.
        const float t = std::clamp(std::min(w, h) * 0.015f, 1.0f, 6.0f);
        const float fades[] = {0.32f, 0.18f, 0.08f};
        // Up to three nested frames, each fainter than the one outside it. The loop stops when the
        // next one has no room for two opposite strips.
        for (int i = 0; i < 3; ++i) {
            const float in = t * float(i);
            const Rect e{r.x + in, r.y + in, r.width - 2 * in, r.height - 2 * in};
            if (e.width <= 2 * t || e.height <= 2 * t) break;
            const SDL_Color edge = Sdl(glow, fades[i]);
            // The side strips below leave out the corners that the top and bottom strips cover;
            // overlapping translucent strips would show brighter corners.
            SDL_SetRenderDrawColor(renderer, edge.r, edge.g, edge.b, edge.a);
            const SDL_FRect strips[] = {{e.x, e.y, e.width, t},
                                        {e.x, e.yMax() - t, e.width, t},
                                        {e.x, e.y + t, t, e.height - 2 * t},
                                        {e.xMax() - t, e.y + t, t, e.height - 2 * t}};
            SDL_RenderFillRectsF(renderer, strips, 4);
        }
        drawn.push_back({nullptr, go.Path(), kind, r});
    }

    // A short white text with a dark outline, centred on a target point.
    void Caption(const std::string& text, Vec2 centre, int px) {
        std::vector<PlacedGlyph> placed;
        // Works straight in target pixels, without a transform or the panel's scale.
        const float width = TextMeasurer::LineWidth(text, px, 0);
        float x = centre.x - width / 2;
        for (size_t j = 0; j < text.size();) {
            PlacedGlyph g;
            g.cp = TextMeasurer::NextCodePoint(text, j);
            const float cell = TextMeasurer::Advance(g.cp, px);
            g.centre = {x + cell / 2, centre.y};
            g.cellW = cell;
            g.lineH = float(px);
            g.px = px;
            g.style = {Color::White(), false};
            placed.push_back(g);
            x += cell;
        }
        Ring(placed, 1, 1.5f, {0, 0, 0, 1});
        Glyphs(placed, 1, {}, nullptr);
    }

    // A sprite drawn by its own renderer: a framed tile of its size with its name.
    void SpriteBox(RenderBox& box, const GameObject& go) {
        Vec2 size = box.BoxSize();
        // A box without a usable size gets a default tile so that it remains visible.
        if (size.x <= 0 || size.y <= 0) size = {80, 80};
        const Vec3 s = go.LossyScale();
        const Vec2 c = T(go.WorldPosition());
        // A mirrored object has a negative scale, but its tile still needs a positive width and
        // height.
        const float w = size.x * std::abs(s.x) * fit, h = size.y * std::abs(s.y) * fit;
        const Rect r{c.x - w / 2, c.y - h / 2, w, h};
        const Color hue = PlaceholderLook::HueOf(box.BoxName());
        FillFlat(RoundedRect(r, 6), {hue.r * 0.5f, hue.g * 0.5f, hue.b * 0.5f, 1}, 0.8f);
        FillFlat(RoundedRect({r.x + 2, r.y + 2, r.width - 4, r.height - 4}, 4), hue, 0.8f);
        drawn.push_back({nullptr, go.Path(), "sprite", r});
        Caption(box.BoxName(), r.center(), 18);
    }

    void DrawParticles(ParticleSystem& ps, const GameObject& go) {
        // The real count sets only the number of dots: 1 particle shows 3 dots, 100 show 7, and
        // none shows nothing.
        const int count = ps.particleCount() > 0 ? std::clamp(ps.particleCount(), 3, 7) : 0;
        if (count <= 0) return;
        const Vec2 c = T(go.WorldPosition());
        const Color hue = PlaceholderLook::HueOf(go.name());
        const Color glow{std::min(1.0f, hue.r * 1.3f + 0.2f), std::min(1.0f, hue.g * 1.3f + 0.2f),
                         std::min(1.0f, hue.b * 1.3f + 0.2f), 1};
        const float t = ps.time();
        // Faster systems spread wider up to a speed of 6: a speed of 4 gives 78 units, any speed
        // from 6 on gives 102.
        const float reach = (30 + 12 * std::min(ps.startSpeed, 6.0f)) * fit;
        // Positions follow from the system's time and the dot's index alone, with no state kept
        // between frames, so the same time gives the same picture.
        for (int i = 0; i < count; ++i) {
            // Each dot leaves the centre on its own ray and fades as it goes.
            const float phase = std::fmod(t * 0.9f + float(i) * 0.37f, 1.0f);
            const float a = float(i) * 2.39996f + t * 0.8f;
            const Vec2 p{c.x + std::cos(a) * reach * phase, c.y + std::sin(a) * reach * phase};
            // Runs from 1.15 down to nearly 0.2 as the dot moves out; values above 1 are clamped
            // when the colour is converted.
            const float fade = 0.95f * (1 - phase) + 0.2f;
            // The dot shrinks from 11 units to about 6 on its way out.
            const float r = (11 - 5 * phase) * fit;
            FillFlat(Disc(p, r, 16), {glow.r, glow.g, glow.b, fade * 0.6f}, 1);
            FillFlat(Disc(p, r * 0.5f, 12), {1, 1, 1, fade}, 1);
        }
        drawn.push_back({nullptr, go.Path(), "particles", {c.x - reach, c.y - reach, 2 * reach, 2 * reach}});
    }

    void DrawOutline(RenderBox& box, const GameObject& go) {
        Vec3 centre{};
        Color color{1, 1, 1, 1};
        // The box supplies the ring of points and may also set the centre and the colour, which
        // start with defaults. Fewer than two points give no shape.
        const std::vector<Vec3> ring = box.OutlineWorld(centre, color);
        if (ring.size() < 2) return;
        const Vec2 c = T(centre);
        Poly screen;
        for (Vec3 p : ring) screen.push_back(T(p));
        // Triangles from the centre to every side fill the shape, concave ones too, as long as the
        // whole ring can be seen from the centre.
        for (size_t i = 0; i < screen.size(); ++i) FillFlat({c, screen[i], screen[(i + 1) % screen.size()]}, color, 0.35f);
        const SDL_Color edge = Sdl(color);
        SDL_SetRenderDrawColor(renderer, edge.r, edge.g, edge.b, edge.a);
        for (size_t i = 0; i < screen.size(); ++i) {
            const Vec2 a = screen[i], b = screen[(i + 1) % screen.size()];
            // Three lines side by side, one pixel apart in x, make the edge thicker.
            for (float d : {-1.0f, 0.0f, 1.0f}) SDL_RenderDrawLineF(renderer, a.x + d, a.y, b.x + d, b.y);
        }
        drawn.push_back({nullptr, go.Path(), "outline", Bounds(screen)});
    }

    // Takes the list by value because it is reordered here; the order within both groups stays as
    // it was.
    void DrawBoxes(std::vector<std::pair<RenderBox*, GameObject*>> list) {
        // Effects in front of the figures they play on.
        std::stable_partition(list.begin(), list.end(),
                              [](const auto& e) { return std::string_view(e.first->BoxKind()) != "particles"; });
        for (auto& [b, go] : list) {
            const std::string kind = b->BoxKind();
            // The cast goes by the kind's name alone, so no class but ParticleSystem and those
            // derived from it may report "particles".
            if (kind == "particles") DrawParticles(*static_cast<ParticleSystem*>(b), *go);
            else if (kind == "sprite") SpriteBox(*b, *go);
            else if (kind == "outline") DrawOutline(*b, *go);
            else if (IsEffectBox(*b)) DrawEffect(*b, *go, kind);
            else DrawFigure(*b, *go, kind);
        }
    }

    float FitOf(UIPanel* panel) const { return fits.FitOf(panel); }

    // Intersects the target with the clip of the panel and of every panel above it, so a nested
    // list cannot draw outside an outer one. It goes through T, so `fit` must already be that of
    // the panel.
    void ClipTo(UIPanel* panel) {
        float x0 = 0, y0 = 0, x1 = kW, y1 = kH;
        for (UIPanel* p = panel; p; p = p->gameObject()->parent() ? UIPanel::Find(p->gameObject()->parent()) : nullptr) {
            if (!p->hasClipping()) continue;
            const Rect c = p->WorldClipRect();
            // The clip's top edge is its largest y in UI space, which becomes the smallest y on
            // the target.
            const Vec2 a = T({c.x, c.yMax(), 0}), b = T({c.xMax(), c.y, 0});
            x0 = std::max(x0, a.x);
            y0 = std::max(y0, a.y);
            x1 = std::min(x1, b.x);
            y1 = std::min(y1, b.y);
        }
        // Clips that do not overlap would give a negative size; it is raised to 0.
        const SDL_Rect r{int(std::floor(x0)), int(std::floor(y0)), std::max(0, int(std::ceil(x1 - x0))),
                         std::max(0, int(std::ceil(y1 - y0)))};
        SDL_RenderSetClipRect(renderer, &r);
    }

    void Draw(const Runtime& rt) {
        drawn.clear();
        fills.clear();
        SDL_RenderSetClipRect(renderer, nullptr);
        // Stays in force for the whole frame: translucent rectangles, lines and shapes without a
        // texture rely on it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const SDL_Color clear = Sdl(kClearColor);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer);

        // Figures and particles are drawn over the widgets of the panel they sit in.
        std::map<UIPanel*, std::vector<std::pair<RenderBox*, GameObject*>>> boxes;
        for (const auto& root : rt.roots()) {
            if (!root->activeInHierarchy()) continue;
            // Collected before any widget is drawn, so that the boxes of a panel are at hand once
            // its widgets are done. A box with no panel above it goes under nullptr.
            for (RenderBox* b : CollectRenderBoxes(*root)) {
                const std::string_view kind = b->BoxKind();
                auto* c = dynamic_cast<Component*>(b);
                if (!c || (kind != "skeleton" && kind != "armature" && kind != "particles" && kind != "outline")) continue;
                boxes[UIPanel::Find(c->gameObject())].push_back({b, c->gameObject()});
            }
        }

        // Has to run before the visit, because FitOf reads the scales measured here.
        fits.Compute(rt);
        topFit = 1;
        UIPanel* clipped = nullptr;
        VisitDrawOrder(
            rt,
            [&](UIPanel& panel, const DrawCall&, Widget& w, const Rect&) {
                // Scale and clip change only when the widget belongs to another panel than the
                // last one drawn.
                if (clipped != &panel) {
                    // Overwritten at each change, so after the visit topFit holds the scale of the
                    // last panel that drew a widget, the topmost one. The box callback below
                    // leaves it alone.
                    fit = topFit = FitOf(&panel);
                    ClipTo(clipped = &panel);
                }
                if (auto* l = dynamic_cast<UILabel*>(&w)) DrawLabel(*l);
                else if (auto* s = dynamic_cast<UISprite*>(&w))
                    DrawPicture(*s, s->spriteName(), s->atlas() + "/" + s->spriteName() + ".png", s->type(),
                                s->fillDirection(), s->fillAmount(), s->invert());
                else if (auto* t = dynamic_cast<UITexture*>(&w)) {
                    std::string file = t->texture();
                    // Texture names may come without an extension: "bg/sky" is looked up as
                    // "bg/sky.png", while "bg/sky.png" stays as it is.
                    if (file.size() < 4 || file.substr(file.size() - 4) != ".png") file += ".png";
                    // The placeholder's look is chosen by the last part of the path, without the
                    // folders.
                    const std::string name = fs::path(t->texture()).filename().string();
                    DrawPicture(*t, name, file, t->fillAmount() < 1 ? SpriteType::Filled : SpriteType::Simple,
                                FillDirection::Horizontal, t->fillAmount(), false);
                }
            },
            [&](UIPanel& panel) {
                auto it = boxes.find(&panel);
                if (it == boxes.end()) return;
                // Set before ClipTo, which depends on it. `clipped` is updated too, so the next
                // widget of another panel restores its own scale and clip.
                fit = FitOf(&panel);
                ClipTo(clipped = &panel);
                DrawBoxes(it->second);
            });
        SDL_RenderSetClipRect(renderer, nullptr);
        // Boxes outside any panel come last, on top of everything, at full size and without a
        // clip.
        fit = 1;
        if (auto it = boxes.find(nullptr); it != boxes.end()) DrawBoxes(it->second);
    }
};

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::string fontFile, std::string imageFolder)
    : impl_(std::make_unique<Impl>(renderer, std::move(fontFile), std::move(imageFolder))) {}

SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::Draw(const Runtime& rt) { impl_->Draw(rt); }

// Places the glyphs as the last Draw did, using the scales it measured; before the first Draw the
// scale is 1. Effects, the outline for contrast and the gradient are left out, so nothing but the
// glyphs and their underlines is drawn.
void SceneDrawer::DrawLabelGlyphs(UILabel& label) {
    impl_->fit = impl_->FitOf(label.panel());
    const auto placed = impl_->Layout(label);
    impl_->Glyphs(placed, label.FinalAlpha() / std::max(label.color().a, 1e-6f), {}, nullptr);
}

const std::vector<DrawnItem>& SceneDrawer::drawn() const { return impl_->drawn; }

// Stays 1 until a Draw has shown a widget of a shrunk template on top.
float SceneDrawer::topScale() const { return impl_->topFit; }

// Tries to open the font at one size. The attempt is cached, and a failure is logged here if it
// has not been before.
bool SceneDrawer::hasFont() const { return impl_->Font(20) != nullptr; }

} // namespace plat
