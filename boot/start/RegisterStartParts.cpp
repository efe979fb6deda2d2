/*
 * Registers the component types of the start-up screens with the given registry, the boot panels
 * as well as the free-standing announcement and the talking hero, so a new start-up component
 * needs its line here too.
 */
#include "boot/RegisterBoot.h"

#include "boot/start/AgeTipPanel.h"
#include "boot/start/CheckUpdatePanel.h"
#include "boot/start/FirstPanel.h"
#include "boot/start/GameGongGaoPanel.h"
#include "boot/start/LoginTalkComponent.h"
#include "boot/start/PrivateRulePanel.h"
#include "boot/start/SystemGongGaoPanel.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterStartParts(plat::ComponentRegistry& registry) {
    registry.Register<FirstPanel>();
    registry.Register<PrivateRulePanel>();
    registry.Register<SystemGongGaoPanel>();
    registry.Register<CheckUpdatePanel>();
    registry.Register<AgeTipPanel>();
    registry.Register<GameGongGaoPanel>();
    registry.Register<LoginTalkComponent>();
}
