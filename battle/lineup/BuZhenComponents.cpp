/*
 * Hands the line-up editor's component types to the platform's registry, one Register call per
 * type and no other work.
 */
#include "battle/lineup/BuZhenComponents.h"

#include "battle/lineup/BuZhenBubbles.h"
#include "battle/lineup/BuZhenCell.h"
#include "battle/lineup/BuZhenGuide.h"
#include "battle/lineup/BuZhenHeroBar.h"
#include "battle/lineup/BuZhenHeroCell.h"
#include "battle/lineup/BuZhenHeroPosBar.h"
#include "battle/lineup/BuZhenInfoCell.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenRenamePanel.h"
#include "battle/lineup/BuZhenSave.h"
#include "battle/lineup/ZhenRongTuiJianBar.h"
#include "battle/lineup/ZhenRongTuiJianPanel.h"
#include "platform/templates/ComponentRegistry.h"

// Register takes the class as a template argument, so each type needs its header included above as
// well as its line here. A new component of the editor has to be added in both places, or this
// function will not make it known to the registry.
void RegisterBuZhenComponents(plat::ComponentRegistry& registry) {
    registry.Register<BuZhenBubbles>();
    registry.Register<BuZhenCell>();
    registry.Register<BuZhenGuide>();
    registry.Register<BuZhenHeroBar>();
    registry.Register<BuZhenHeroCell>();
    registry.Register<BuZhenHeroPosBar>();
    registry.Register<BuZhenInfoCell>();
    registry.Register<BuZhenPanel>();
    registry.Register<BuZhenRenamePanel>();
    registry.Register<BuZhenSave>();
    registry.Register<ZhenRongTuiJianBar>();
    registry.Register<ZhenRongTuiJianPanel>();
}
