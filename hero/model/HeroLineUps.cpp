/*
 * Defines the shared line-up pointer, null until a provider is set.
 */
#include "hero/model/HeroLineUps.h"

HeroLineUps* HeroLineUps::current = nullptr;
