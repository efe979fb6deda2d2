/*
 * Defines the one slot table that the static readers consult.
 */
#include "hero/screen/HeroTitleHooks.h"

HeroTitleHooks HeroTitleHooks::hooks;
