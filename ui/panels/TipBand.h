#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
class Runtime;
} // namespace plat

// Where floating tips may rise on the screen in view: a stretch of a column of the screen (the
// middle one where it can) that holds none of its texts, controls and pictures, so that a tip
// never covers what the player is reading or about to tap.
class TipBand {
public:
    // A group of tips placed: the first starts at `top` (its centre), each next one 50 lower,
    // all at `x` across and all rising by `rise`.
    struct Placement {
        float top = 0;
        float rise = 0;
        int count = 0;
        float x = 0;
    };

    static constexpr float kStep = 50;      // between tips of one group, as the shared slots
    static constexpr float kRise = 150;     // the full rise
    static constexpr float kMinRise = 60;   // below this a tip hardly moves: an unasked one waits instead
    static constexpr float kPreferTop = 200; // the first shared slot

    // A text or control in view: where it is drawn, and its object.
    struct Kept {
        plat::Rect rect;
        const plat::GameObject* object = nullptr;
    };

    // The world rectangles of what a player reads or taps now: labels that print something,
    // objects that take taps (however see-through their own widget) and pictures no larger than
    // an icon, a card or a building, as drawn (cut to their clip), leaving out what an opaque
    // picture drawn later hides whole (unless it is the object's own face), full-screen tap
    // catchers (a dialog's close background is no control to keep clear), faded-out groups and
    // everything under an object `skip` says to.
    static std::vector<Kept> InView(const plat::Runtime& rt,
                                          const std::function<bool(const plat::GameObject&)>& skip);
    // How many times InView has walked a screen.
    static std::uint64_t walks() { return walks_; }

    // Of `now`, what stands still since `before` (the frame before): what moves (a fighter's
    // plate, a flying number) passes by under a tip like the figure it follows. What came, or
    // changed its size where it is, stands.
    static std::vector<Kept> Still(const std::vector<Kept>& now, const std::vector<Kept>& before);

    // The placement of up to `count` tips of this size among `blocked`: the most tips that fit,
    // with the full rise where a band allows it (in the middle column, else the column beside a
    // text or control nearest it; there the band nearest the first shared slot), else the
    // longest rise of at least `minRise`; none when not even one tip fits.
    static std::optional<Placement> Find(const std::vector<Kept>& blocked, float width, float height, int count,
                                         float minRise = kMinRise);

private:
    static std::uint64_t walks_;
};
