#include "battle/BattleComponents.h"

#include "battle/effect/BaseSkillEffect.h"
#include "battle/effect/BattleBuffFit.h"
#include "battle/skilltext/SkillDefineScripts.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBattleComponents(plat::ComponentRegistry& registry) {
    registry.Register<BaseSkillEffect>();
    registry.Register<BattleBuffFit>();
    BindSkillDefineScripts();
}
