#include "account/RegisterAccount.h"

#include "account/login/Login.h"
#include "account/login/LoginManager.h"
#include "account/login/LoginPanel2.h"
#include "account/login/NewLoginPanel.h"
#include "account/login/ServerStatePanel.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterLoginParts(plat::ComponentRegistry& registry) {
    registry.Register<LoginManager>();
    registry.Register<Login>();
    registry.Register<NewLoginPanel>();
    registry.Register<LoginPanel2>();
    registry.Register<ServerStatePanel>();
}
