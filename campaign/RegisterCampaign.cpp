/*
 * Registers the damage statistics panel, its row component and the reward box panel with whichever
 * registry the caller passes in.
 */
#include "campaign/RegisterCampaign.h"

#include "campaign/boss/BossBattleDamagePanel.h"
#include "campaign/boss/BossDamageBar.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterCampaignFeature(plat::ComponentRegistry& registry) {
    registry.Register<BossBattleDamagePanel>();
    registry.Register<BossDamageBar>();
    registry.Register<BoxInfoPanel>();
}
