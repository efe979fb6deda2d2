#include "account/RegisterAccount.h"

#include "account/login/LoginManager.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterLoginParts(plat::ComponentRegistry& registry) { registry.Register<LoginManager>(); }
