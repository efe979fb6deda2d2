/*
 * Gives the one shared hooks instance, declared in the header, its storage.
 */
#include "squad/ZuDuiHooks.h"

ZuDuiHooks ZuDuiHooks::hooks;
