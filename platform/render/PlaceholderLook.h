#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/Math.h"

namespace plat {

// How the window draws a sprite or texture whose picture is missing, so that a person can still
// tell a button from a frame from an icon. Everything follows from the picture's own name and the
// widget (the same name always looks the same): the hue from colour words in the name ("yellow",
// "black", ...) or else from a hash of it, the shape from the widget's size. A digit of a number
// drawn from pictures (a name ending in one digit, or that digit twice, on a widget taller than
// wide: "shanghai7", "shanghai77") is drawn as that digit alone, so the number reads as one. A
// small picture named as an arrow is drawn as one, pointing down at what it shows, so it hides
// little of what is under it.
struct PlaceholderLook {
    enum class Shape { Panel, Button, Tile, Disc, Digit, Arrow };
    Shape shape = Shape::Panel;
    Color fill;              // the middle of the gradient
    Color top, bottom;       // the gradient's ends
    Color edge;
    float radius = 0;        // corner radius in UI units
    float edgeWidth = 1;     // in UI units
    std::string letter;      // UTF-8; icons, digits and grade pictures only

    // `tint` is the widget's colour: a white tint takes the name's hue, any other is the
    // designer's own choice and is kept. `sliced`: corners keep their size however far stretched.
    static PlaceholderLook Of(const std::string& name, float width, float height, const Color& tint, bool sliced);
    // The colour a picture's name stands for (its colour word, or a hue from its hash).
    static Color HueOf(const std::string& name);
};

// Relative luminance (0..1) and the contrast ratio of two colours (1..21), alpha ignored.
float Luminance(const Color& c);
float ContrastRatio(const Color& a, const Color& b);

} // namespace plat
