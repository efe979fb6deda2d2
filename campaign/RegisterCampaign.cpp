#include "campaign/RegisterCampaign.h"

#include "battle/replay/BattlePanel.h"
#include "campaign/boss/BossBattleDamagePanel.h"
#include "campaign/boss/BossDamageBar.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterCampaignFeature(plat::ComponentRegistry& registry) {
    registry.Register<BossBattleDamagePanel>();
    registry.Register<BossDamageBar>();
    registry.Register<BoxInfoPanel>();
    BattlePanel::resultHooks.fillDamagePanel = [](plat::GameObject* panel, const std::vector<BattleHero>& role) {
        if (auto* damage = panel ? panel->GetComponent<BossBattleDamagePanel>() : nullptr) damage->CreateInfo(role);
    };
    BattlePanel::resultHooks.fillDamagePanelRecord = [](plat::GameObject* panel, const BattleModel& record) {
        if (auto* damage = panel ? panel->GetComponent<BossBattleDamagePanel>() : nullptr) damage->CreateXueZhanInfo(record);
    };
}
