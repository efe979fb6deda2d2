/*
 * Registers the effect, replay and result-screen components by type, then binds the skill scripts.
 */
#include "battle/BattleComponents.h"

#include "battle/effect/BaseSkillEffect.h"
#include "battle/effect/BattleBuffFit.h"
#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BossHpBar.h"
#include "battle/replay/CriEft.h"
#include "battle/replay/HpCutDown.h"
#include "battle/replay/HpUp.h"
#include "battle/replay/TiBuPanel.h"
#include "battle/screens/BattlePanel2.h"
#include "battle/screens/BattleResultPanel.h"
#include "battle/screens/BattleSimpleResultPanel.h"
#include "battle/screens/BattleSpeedComponent.h"
#include "battle/skilltext/SkillDefineScripts.h"
#include "platform/templates/ComponentRegistry.h"

// The Components phase of RegisterBattleFeature registers these same types and makes the same
// binding, and goes on to set the skill text hook, the scene listener and the line-up components,
// none of which this function sets up.
void RegisterBattleComponents(plat::ComponentRegistry& registry) {
    registry.Register<BaseSkillEffect>();
    registry.Register<BattleBuffFit>();
    registry.Register<BattleHeroCell>();
    registry.Register<BattlePanel>();
    registry.Register<BossHpBar>();
    registry.Register<CriEft>();
    registry.Register<HpCutDown>();
    registry.Register<HpUp>();
    registry.Register<TiBuPanel>();
    registry.Register<BattlePanel2>();
    registry.Register<BattleResultPanel>();
    registry.Register<BattleSimpleResultPanel>();
    registry.Register<BattleSpeedComponent>();
    // This call takes no registry, so unlike the lines above it does not depend on the one passed
    // in.
    BindSkillDefineScripts();
}
