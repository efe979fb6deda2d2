/*
 * Defines the one shared set of hooks that owners fill.
 */
#include "herocraft/HeroCraftHooks.h"

HeroCraftHooks HeroCraftHooks::hooks;
