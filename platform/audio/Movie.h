#pragma once
#include <string>

namespace plat {

// Full-screen movie playback: this platform has no video player, so it logs one line and
// returns at once, as if the movie had ended.
void PlayFullScreenMovie(const std::string& path);

} // namespace plat
