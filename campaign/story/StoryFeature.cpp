#include <string>

#include "battle/replay/BattlePanel.h"
#include "campaign/story/JuQingDialogCell.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "campaign/story/JuQingHuiGuBar.h"
#include "campaign/story/JuQingHuiGuMenuBar.h"
#include "campaign/story/JuQingHuiGuMenuPanel.h"
#include "campaign/story/JuQingHuiGuPanel.h"
#include "campaign/story/StoryViewer.h"
#include "core/FeatureRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"

// The story dialog, the pass view, the chapter strip and the story review.
void RegisterStoryFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<StoryViewer>(); // the campaign screen's chapter strip
        registry.Register<JuQingDialogPanel>();
        registry.Register<JuQingDialogCell>();
        registry.Register<JuQingGuoGuanView>();
        registry.Register<JuQingHuiGuPanel>();
        registry.Register<JuQingHuiGuBar>();
        registry.Register<JuQingHuiGuMenuPanel>();
        registry.Register<JuQingHuiGuMenuBar>();
        // The story openers after a won level boss; other result screens stay with what another
        // feature put there first.
        BattlePanel::resultHooks.AddFill([](PANEL_ID id, plat::GameObject* panel, const std::string&, const BattleResultArgs& args) {
            if (id == PANEL_ID::JUQING_GUOGUAN && args.level) {
                if (auto* view = panel ? panel->GetComponent<JuQingGuoGuanView>() : nullptr) view->Create(*args.level);
            } else if (id == PANEL_ID::JuQingDialogPanel && args.story) {
                if (auto* dialog = panel ? panel->GetComponent<JuQingDialogPanel>() : nullptr) dialog->CreateGuanKa(*args.story);
            } else {
                return false;
            }
            return true;
        });
        break;
    }
    case FeaturePhase::DataPool:
        break;
    }
}
