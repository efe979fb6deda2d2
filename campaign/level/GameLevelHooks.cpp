/*
 * Defines the single shared hook table that campaign code reads through GameLevelHooks::hooks.
 */
#include "campaign/level/GameLevelHooks.h"

GameLevelHooks GameLevelHooks::hooks;
