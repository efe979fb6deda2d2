#include "platform/templates/ComponentRegistry.h"


void RegisterServerSelectParts(plat::ComponentRegistry&) {}
