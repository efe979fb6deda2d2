#include "account/RegisterAccount.h"

void RegisterLoginParts(plat::ComponentRegistry&) {}
