/*
 * Runs the five mode registrations one after another, in a fixed order, and keeps no state itself.
 */
#include "pvp/RegisterPvp.h"

#include "pvp/arena/RegisterArena.h"
#include "pvp/arena/RegisterXueZhan.h"
#include "pvp/campwar/RegisterCampWar.h"
#include "pvp/monizhan/RegisterMoNiZhan.h"
#include "pvp/planewar/RegisterPlaneWar.h"

void RegisterPvp() {
    RegisterArena();
    RegisterXueZhan();
    RegisterMoNiZhan();
    RegisterPlaneWar();
    RegisterCampWar();
}
