/*
 * Hands the core's component types to the registry, which needs their full definitions and so the
 * includes above.
 */
#include "core/CoreComponents.h"

#include "core/AudioManager.h"
#include "core/GameMain.h"
#include "core/MoviePlay.h"
#include "core/RandomTalk.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterCoreComponents(plat::ComponentRegistry& registry) {
    registry.Register<GameMain>();
    registry.Register<AudioManager>();
    registry.Register<RandomTalk>();
    registry.Register<MoviePlay>();
}
