#include "boot/RegisterBoot.h"

void RegisterLoadingParts(plat::ComponentRegistry&) {}
