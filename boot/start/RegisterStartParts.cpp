#include "boot/RegisterBoot.h"

void RegisterStartParts(plat::ComponentRegistry&) {}
