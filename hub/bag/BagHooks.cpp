/*
 * Gives the bag's one shared hook table its storage.
 */
#include "hub/bag/BagHooks.h"

BagHooks BagHooks::hooks;
