/*
 * Builds the campaign screen inside a given group and lifts its panels above those of the
 * enclosing main panel.
 */
#include "campaign/level/CreateGameLevelView.h"

#include "campaign/level/GameLevelPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"

plat::GameObject* CreateGameLevelView(plat::GameObject* battleGroup) {
    if (!battleGroup) return nullptr;
    // Runs before the new screen is instantiated under the same parent, which would otherwise be
    // hidden too.
    for (size_t i = 0; i < battleGroup->childCount(); ++i) battleGroup->GetChild(i)->SetActive(false);
    plat::GameObject* screen = PanelLoader::Instantiate(GameLevelPanel::kTemplate, battleGroup);
    const BasePanel* main = battleGroup->GetComponentInParent<BasePanel>();
    const plat::UIPanel* own = main ? main->gameObject()->GetComponent<plat::UIPanel>() : nullptr;
    if (!screen || !own) return screen;
    // The shift keeps the panels' order among themselves: with the main panel at depth 5, a
    // template depth of 3 becomes 9. Inactive panels are included, so they are right when shown
    // later.
    for (plat::UIPanel* p : screen->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(own->depth() + 1 + p->depth());
    screen->SetLayerRecursively(battleGroup->layer());
    return screen;
}
