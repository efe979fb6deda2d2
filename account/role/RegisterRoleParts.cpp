#include "account/RegisterAccount.h"

void RegisterRoleParts(plat::ComponentRegistry&) {}
