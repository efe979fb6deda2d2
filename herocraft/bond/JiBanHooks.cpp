/*
 * Holds the one shared instance that TiQuJiBanPercent reads.
 */
#include "herocraft/bond/JiBanHooks.h"

JiBanHooks JiBanHooks::hooks;
