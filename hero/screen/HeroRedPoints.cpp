/*
 * Defines the single hook table that the whole process shares.
 */
#include "hero/screen/HeroRedPoints.h"

HeroRedPoints::Hooks HeroRedPoints::hooks;
