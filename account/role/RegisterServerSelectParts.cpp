/*
 * Registers the panel, tab, row and cell components of the server selection in one call, which
 * RegisterRoleParts makes with its own registry.
 */
#include "account/role/ServerListBar.h"
#include "account/role/ServerListCell.h"
#include "account/role/ServerSelectPanel.h"
#include "account/role/ServerTabBar.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterServerSelectParts(plat::ComponentRegistry& registry) {
    registry.Register<ServerSelectPanel>();
    registry.Register<ServerTabBar>();
    registry.Register<ServerListBar>();
    registry.Register<ServerListCell>();
}
