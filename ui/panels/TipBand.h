#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
class Runtime;
} // namespace plat

// Where reward tips may rise on the screen in view: a stretch of the screen's middle column
// that holds none of its texts and controls, so that a tip arriving unasked never covers what
// the player is reading or about to tap.
class TipBand {
public:
    // A group of tips placed: the first starts at `top` (its centre), each next one 50 lower,
    // and all rise by `rise`.
    struct Placement {
        float top = 0;
        float rise = 0;
        int count = 0;
    };

    static constexpr float kStep = 50;      // between tips of one group, as the shared slots
    static constexpr float kRise = 150;     // the full rise
    static constexpr float kMinRise = 60;   // below this a tip hardly moves: it waits instead
    static constexpr float kPreferTop = 200; // the first shared slot

    // A text or control in view: where it is drawn, and its object.
    struct Kept {
        plat::Rect rect;
        const plat::GameObject* object = nullptr;
    };

    // The world rectangles of the texts and controls a player sees now: labels that print
    // something and objects that take taps, as drawn (cut to their clip), leaving out what an
    // opaque picture drawn later hides whole, full-screen tap catchers (a dialog's close
    // background is no control to keep clear) and everything under an object `skip` says to.
    static std::vector<Kept> InView(const plat::Runtime& rt,
                                          const std::function<bool(const plat::GameObject&)>& skip);

    // Of `now`, what stands still since `before` (the frame before): what moves (a fighter's
    // plate, a flying number) passes by under a tip like the figure it follows. What came, or
    // changed its size where it is, stands.
    static std::vector<Kept> Still(const std::vector<Kept>& now, const std::vector<Kept>& before);

    // The placement of up to `count` tips of this size among `blocked`: the most tips that fit,
    // with the full rise where a band allows it (the one nearest the first shared slot), else the
    // longest rise of at least kMinRise; none when not even one tip fits.
    static std::optional<Placement> Find(const std::vector<Kept>& blocked, float width, float height, int count);
};
