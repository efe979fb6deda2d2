/*
 * Defines the single shared hook table, which registration fills later.
 */
#include "battle/lineup/BuZhenReads.h"

BuZhenReads BuZhenReads::hooks;
