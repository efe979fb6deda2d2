#pragma once
#include <string>

#include "platform/runtime/Math.h"

namespace plat {

// How the phone platform shows a full-screen movie.
struct MovieLook {
    Color background = Color::Black();
    bool controlsHidden = false;
    // Scaled to cover the whole screen keeping its aspect (the edges cut off), rather than to
    // fit inside it.
    bool aspectFill = false;
};

// Full-screen movie playback: this platform has no video player, so it logs one line and
// returns at once, as if the movie had ended.
void PlayFullScreenMovie(const std::string& path, const MovieLook& look = {});

} // namespace plat
