#include "platform/templates/ComponentRegistry.h"


void RegisterAccountFormParts(plat::ComponentRegistry&) {}
