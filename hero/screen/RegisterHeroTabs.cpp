/*
 * Makes the hero tabs, attribute sheets and info panels available to templates and hooks hero
 * rewards into the reward detail slot. The component registrations run on every call, while the
 * hook is installed once. The hook forms a chain: it serves its own panel id and passes other ids
 * to the handler it displaced.
 */
#include "hero/screen/RegisterHeroTabs.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "core/DataPool.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroTables.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/attr/HeroShuXingBtn.h"
#include "hero/attr/HeroShuXingDescPanel.h"
#include "hero/attr/HeroShuXingInfoPanel.h"
#include "hero/attr/HeroShuXingMeshViewer.h"
#include "hero/info/HeroDetailsPanel.h"
#include "hero/info/HeroInfoPanel.h"
#include "hero/info/HeroInfoSkillBar.h"
#include "hero/info/HeroLiHuiPanel.h"
#include "hero/info/HeroTypeInfoPanel.h"
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "hero/screen/HeroPanelTiShengComponent.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/rewards/RewardHooks.h"

namespace {

// A hero reward icon opens panel 2009 and hands it the reward text ("8|templateId|count"); the
// other detail panels stay with whoever filled the slot before.
void FillHeroRewardDetail() {
    // Taken before the assignment below, because the lambda must hold the earlier handler and not
    // itself.
    auto previous = RewardHooks::hooks.fillDetail.Current();
    RewardHooks::hooks.fillDetail = [previous](plat::GameObject* panel, int panelId, const std::string& drop) {
        if (panelId != ToInt(PANEL_ID::HeroInfoPanel)) {
            if (previous) previous(panel, panelId, drop);
            return;
        }
        auto* info = panel ? panel->GetComponent<HeroInfoPanel>() : nullptr;
        const size_t a = drop.find('|');
        // For "8|1203|5" a is 1 and b is 6, so four characters, "1203", are cut out; without a
        // second bar the cut runs to the end.
        const size_t b = a == std::string::npos ? a : drop.find('|', a + 1);
        int templateId = 0;
        try {
            if (a != std::string::npos) templateId = std::stoi(drop.substr(a + 1, b == std::string::npos ? b : b - a - 1));
        } catch (...) {
            // stoi throws when no number leads the text or it exceeds int; the id is then 0 and
            // goes through the same row check.
            templateId = 0;
        }
        const StaticHeroVo* row = HeroTables::Hero(templateId);
        if (!info || !row) {
            plat::Log::Error("HeroInfoPanel: no hero row for reward " + drop);
            return;
        }
        info->Create(row);
    };
}

} // namespace

void RegisterHeroTabs(plat::ComponentRegistry& registry) {
    registry.Register<HeroPanelShuXingComponent>();
    registry.Register<HeroPanelTiShengComponent>();
    registry.Register<HeroShuXing>();
    registry.Register<HeroShuXingBtn>();
    registry.Register<HeroShuXingMeshViewer>();
    registry.Register<HeroShuXingInfoPanel>();
    registry.Register<HeroShuXingDescPanel>();
    registry.Register<HeroInfoPanel>();
    registry.Register<HeroInfoSkillBar>();
    registry.Register<HeroDetailsPanel>();
    registry.Register<HeroTypeInfoPanel>();
    registry.Register<HeroLiHuiPanel>();
    // A static initialiser runs once, so a repeated call can't wrap the hook around itself.
    static const bool detail = (FillHeroRewardDetail(), true);
    (void)detail;
}
