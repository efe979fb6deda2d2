/*
 * Registers sign-in, then role, then SDK parts, all into the one registry.
 */
#include "account/RegisterAccount.h"

void RegisterAccountFeature(plat::ComponentRegistry& registry) {
    RegisterLoginParts(registry);
    RegisterRoleParts(registry);
    RegisterSdkParts(registry);
}
