#include "core/MoviePlay.h"

#include "core/LoadManager.h"
#include "core/SceneName.h"
#include "platform/audio/Movie.h"

void MoviePlay::Start() {
    // Playback returns once the movie has ended.
    plat::PlayFullScreenMovie(kMovie, {.background = plat::Color::Black(), .controlsHidden = true, .aspectFill = true});
    LoadManager::LoadSceen(SceneName::MainScene);
}
