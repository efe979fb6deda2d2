#include "platform/render/PlaceholderLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/widgets/TextMeasurer.h"

namespace plat {

namespace {

struct Word {
    std::string_view word;
    Color color;
};

// Longer words first, so that "lightblue" is not read as "blue" alone.
const Word kWords[] = {
    {"yellow", {0.96f, 0.78f, 0.22f}}, {"orange", {0.95f, 0.55f, 0.18f}}, {"purple", {0.56f, 0.36f, 0.76f}},
    {"violet", {0.56f, 0.36f, 0.76f}}, {"black", {0.04f, 0.04f, 0.05f}},  {"white", {0.96f, 0.96f, 0.96f}},
    {"green", {0.28f, 0.68f, 0.36f}},  {"brown", {0.55f, 0.36f, 0.22f}},  {"gold", {0.90f, 0.70f, 0.20f}},
    {"gray", {0.55f, 0.57f, 0.60f}},   {"grey", {0.55f, 0.57f, 0.60f}},   {"blue", {0.24f, 0.48f, 0.82f}},
    {"pink", {0.93f, 0.52f, 0.66f}},   {"red", {0.84f, 0.26f, 0.24f}},
};

std::string Lower(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

Color FromHsv(float h, float s, float v) {
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

Color Shade(const Color& c, float k) { // k > 0 towards white, k < 0 towards black
    auto f = [k](float v) { return k >= 0 ? v + (1 - v) * k : v * (1 + k); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

bool Has(const std::string& lower, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// The first letter or character that says something: digits and letters upper-cased, any
// other script as it is; separators and a leading "icon_"-like prefix are not it.
std::string LetterOf(const std::string& name) {
    std::string_view rest(name);
    if (size_t us = rest.find('_'); us != std::string_view::npos && us + 1 < rest.size()) {
        const std::string head = Lower(std::string(rest.substr(0, us)));
        if (head == "icon" || head == "img" || head == "ico" || head == "pic") rest.remove_prefix(us + 1);
    }
    const std::string s(rest);
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        const uint32_t cp = TextMeasurer::NextCodePoint(s, i);
        if (cp < 0x80) {
            if (std::isalnum(int(cp))) return std::string(1, char(std::toupper(int(cp))));
            continue;
        }
        return s.substr(at, i - at);
    }
    return "?";
}

// The digit a number picture stands for: the name ends in one digit, or in the same digit twice
// (a second layer of the same number), after something that is not a digit.
std::string DigitOf(const std::string& name) {
    size_t n = 0;
    while (n < name.size() && std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - n]))) ++n;
    if (n == 0 || n > 2 || n == name.size()) return {};
    const std::string digits = name.substr(name.size() - n);
    if (n == 2 && digits[0] != digits[1]) return {};
    return digits.substr(0, 1);
}

} // namespace

Color PlaceholderLook::HueOf(const std::string& name) {
    const std::string lower = Lower(name);
    for (const Word& w : kWords)
        if (lower.find(w.word) != std::string::npos) return w.color;
    uint32_t h = 2166136261u; // FNV-1a: stable across runs and machines
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = float(h % 360u);
    const float sat = 0.40f + float((h >> 9) % 25u) / 100.0f;
    const float val = 0.62f + float((h >> 17) % 20u) / 100.0f;
    return FromHsv(hue, sat, val);
}

PlaceholderLook PlaceholderLook::Of(const std::string& name, float width, float height, const Color& tint, bool sliced) {
    PlaceholderLook look;
    const std::string lower = Lower(name);
    const float small = std::min(width, height), big = std::max(width, height);
    const bool whiteTint = tint.r > 0.97f && tint.g > 0.97f && tint.b > 0.97f;
    Color base = whiteTint ? HueOf(name) : tint;
    base.a = tint.a;
    look.fill = base;

    if (const std::string digit = DigitOf(name); !digit.empty() && height > width && big <= 160) {
        // The digit in the designer's colour (white when none), ringed in the opposite tone.
        look.shape = Shape::Digit;
        look.letter = digit;
        look.fill = whiteTint ? Color{1, 1, 1, tint.a} : base;
        look.top = look.bottom = look.fill;
        look.edge = Luminance(look.fill) < 0.2f ? Color{1, 1, 1, 1} : Color{0.05f, 0.05f, 0.07f, 1};
        return look;
    }

    const bool square = small > 0 && big / small <= 1.3f;
    const bool panelWord = Has(lower, {"bg", "back", "frame", "dialog", "panel", "mask", "window", "board", "kuang"});
    if (square && big <= 160 && Has(lower, {"arrow", "jiantou"})) {
        look.shape = Shape::Arrow;
    } else if (square && big <= 160 && !panelWord) {
        look.shape = Has(lower, {"head", "round", "circle", "dot", "ball", "coin"}) ? Shape::Disc : Shape::Tile;
        look.letter = LetterOf(name);
    } else if (big <= 360 && small <= 120 && !panelWord) {
        look.shape = Shape::Button;
    } else {
        look.shape = Shape::Panel;
    }

    // A grade picture (c, b, a, s, ss, sss) is read by its letters, whatever its shape.
    if (look.shape != Shape::Panel && (lower == "c" || lower == "b" || lower == "a" || lower == "s" || lower == "ss" || lower == "sss")) {
        look.letter = lower;
        std::transform(look.letter.begin(), look.letter.end(), look.letter.begin(),
                       [](unsigned char ch) { return char(std::toupper(ch)); });
    }

    // Corners: a fixed size where the picture would be sliced (its border does not stretch),
    // else in proportion to the shape.
    switch (look.shape) {
    case Shape::Disc: look.radius = small / 2; break;
    case Shape::Arrow: look.radius = 0; break;
    case Shape::Digit: break; // returned above
    case Shape::Tile: look.radius = sliced ? 10 : small * 0.18f; break;
    case Shape::Button: look.radius = sliced ? 14 : std::min(small * 0.3f, 18.0f); break;
    case Shape::Panel: look.radius = big >= 700 ? 0 : (sliced ? 16 : std::min(small * 0.06f, 18.0f)); break;
    }
    look.radius = std::min(look.radius, small / 2);

    const bool button = look.shape == Shape::Button;
    look.top = Shade(base, button ? 0.22f : 0.10f);
    look.bottom = Shade(base, button ? -0.22f : -0.10f);
    look.edge = Luminance(base) < 0.08f ? Shade(base, 0.25f) : Shade(base, -0.45f);
    look.edge.a = tint.a;
    look.edgeWidth = button || look.shape == Shape::Tile || look.shape == Shape::Disc || look.shape == Shape::Arrow ? 2 : 1.5f;
    if (look.radius == 0 && look.shape != Shape::Arrow) look.edge = look.bottom; // a screen-wide backdrop: no frame at the screen's rim
    return look;
}

float Luminance(const Color& c) {
    auto lin = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace plat
