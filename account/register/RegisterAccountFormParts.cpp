/*
 * Adds the account form components to the registry, one Register call for each type, and creates
 * none of them itself.
 */
#include "account/register/AccountFindPanel.h"
#include "account/register/PasswordResetPanel.h"
#include "account/register/RegConfirm.h"
#include "account/register/RegPanel.h"
#include "account/register/RegisterMobilePanel.h"
#include "account/register/RegisterPanel.h"
#include "account/register/VisitorConfirmPanel.h"
#include "account/register/VisitorLoginPanel.h"
#include "account/register/ZhuCePanel.h"
#include "account/register/ZhuCeResetPanel.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterAccountFormParts(plat::ComponentRegistry& registry) {
    registry.Register<RegisterMobilePanel>();
    registry.Register<ZhuCePanel>();
    registry.Register<RegisterPanel>();
    registry.Register<ZhuCeResetPanel>();
    registry.Register<VisitorConfirmPanel>();
    registry.Register<VisitorLoginPanel>();
    registry.Register<PasswordResetPanel>();
    // These last three look idle but have to stay registered: screen templates still carry
    // RegPanel and RegConfirm, and AccountFindPanel, which has no behaviour, is carried by its own
    // template.
    registry.Register<RegPanel>();
    registry.Register<RegConfirm>();
    registry.Register<AccountFindPanel>();
}
