/*
 * Fills the caller's registry with the start parts, then the loading parts.
 */
#include "boot/RegisterBoot.h"

void RegisterBootFeature(plat::ComponentRegistry& registry) {
    RegisterStartParts(registry);
    RegisterLoadingParts(registry);
}
