/*
 * Plugs the guide screens into the program at start-up. In the Components phase it registers the
 * component types and fills static hooks on GuideTipPanel, UIManager and CreateRolePanelHooks;
 * those classes later call the hooks without including any guide header. The hooks come in two
 * kinds: some find a component on a freshly given panel and fill it, others build a packet from an
 * id and send it.
 */
#include "account/role/CreateRolePanelHooks.h"
#include "battle/screens/BtnTipsPacket.h"
#include "campaign/guide/GongLvePanel.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/guide/GuidePacket.h"
#include "campaign/guide/GuideTipRule.h"
#include "campaign/guide/NoOpenTip.h"
#include "campaign/guide/OpenTipPanel.h"
#include "campaign/guide/SiGePanel.h"
#include "campaign/guide/TipGuidePanel.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "core/FeatureRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Returns null when the tables are not loaded, so the fill hooks below must check the row. The
// lookup happens when a hook is called, not at registration, so the tables need not exist yet when
// the hooks are set.
const StaticJuQingDialogVo* OpenSystemRow(int systemId) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticOpenSystemPool ? tables->staticOpenSystemPool->GetStaticDataVo(systemId) : nullptr;
}

} // namespace

// The tutorial, the button tips and their fly-in, the unlock notes and the strategy guide, and
// what they hand the layers below: the tip rule, the panel manager's note and story fills, the
// naming panel's step report.
void RegisterGuideFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<TipGuidePanel>();
        registry.Register<SiGePanel>();
        registry.Register<GuideIconFlyPanel>();
        registry.Register<OpenTipPanel>();
        registry.Register<NoOpenTip>();
        registry.Register<GongLvePanel>();
        GuideTipPanel::checkRule = &GuideTipRule::Check;
        // The lambdas capture nothing, so they stay usable long after this function has returned.
        GuideTipPanel::sendTip = [](int id) {
            BtnTipsPacket pkt;
            pkt.id = id;
            ScreenKit::Send(pkt);
        };
        // A null panel, or one without the fly-in component, is skipped and the tip simply does
        // not fly in.
        GuideTipPanel::flyIn = [](plat::GameObject* panel, const StaticGuideTipVo& row) {
            if (auto* fly = panel ? panel->GetComponent<GuideIconFlyPanel>() : nullptr) fly->Create(row);
        };
        UIManager::hooks.fillOpenTip = [](plat::GameObject* panel, int systemId) {
            auto* note = panel ? panel->GetComponent<OpenTipPanel>() : nullptr;
            // Both the row and the component are required; if either is missing the panel keeps
            // its content as it is.
            if (const StaticJuQingDialogVo* row = OpenSystemRow(systemId); note && row) note->Create(*row);
        };
        // Uses the same table row as the unlock note but fills a story dialog, whose component
        // type is not among those registered above.
        UIManager::hooks.fillJuQingDialog = [](plat::GameObject* panel, int systemId) {
            auto* dialog = panel ? panel->GetComponent<JuQingDialogPanel>() : nullptr;
            if (const StaticJuQingDialogVo* row = OpenSystemRow(systemId); dialog && row) dialog->Create(*row);
        };
        // Lets the naming panel report a tutorial step by id alone, without knowing the packet
        // type.
        CreateRolePanelHooks::hooks.sendGuide = [](int guideId) {
            GuidePacket pkt;
            pkt.guideId = guideId;
            ScreenKit::Send(pkt);
        };
        break;
    }
    // Nothing to set up in this phase; the case is listed so that the switch names it.
    case FeaturePhase::DataPool:
        break;
    }
}
