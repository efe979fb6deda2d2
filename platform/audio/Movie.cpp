/*
 * Reports a requested movie in the log, with its look spelled out by Describe, and plays nothing.
 */
#include "platform/audio/Movie.h"

#include <cstdio>

#include "platform/runtime/Log.h"

namespace plat {

namespace {
std::string Describe(const MovieLook& look) {
    std::string background = "black";
    if (!(look.background == Color::Black())) {
        char buf[64];
        // The longest %g output takes 12 characters, as in -1.17549e-38, so four of them with
        // commas and the terminator need 52 bytes and fit the buffer.
        std::snprintf(buf, sizeof buf, "%g,%g,%g,%g", look.background.r, look.background.g, look.background.b,
                      look.background.a);
        background = buf;
    }
    return "on " + background + (look.controlsHidden ? ", controls hidden" : ", controls shown") +
           (look.aspectFill ? ", aspect fill" : ", aspect fit");
}
} // namespace

void PlayFullScreenMovie(const std::string& path, const MovieLook& look) {
    Log::Info("movie " + path + " (" + Describe(look) + ") skipped: no video playback here");
}

} // namespace plat
