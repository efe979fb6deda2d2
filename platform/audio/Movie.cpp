#include "platform/audio/Movie.h"

#include "platform/runtime/Log.h"

namespace plat {

void PlayFullScreenMovie(const std::string& path) { Log::Info("movie " + path + " skipped: no video playback here"); }

} // namespace plat
