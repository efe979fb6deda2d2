/*
 * Defines the one shared hook set; its callback starts empty, making JueXingId() return 0.
 */
#include "herocraft/split/ChaiJieHooks.h"

ChaiJieHooks ChaiJieHooks::hooks;
