/*
 * Registers eight component types with the registry it is given, one call per type, and keeps no
 * state of its own; a new helper that templates are to use needs its own line here.
 */
#include "ui/anim/AnimComponents.h"

#include "platform/templates/ComponentRegistry.h"
#include "ui/anim/AnimationCode.h"
#include "ui/anim/DelayShow.h"
#include "ui/anim/DelayShowAnim.h"
#include "ui/anim/DeleteEft.h"
#include "ui/anim/HideEft.h"
#include "ui/anim/ParticleStartTimeChange.h"
#include "ui/anim/SpineAnimQueue.h"
#include "ui/anim/TimeWarch.h"

void RegisterUiAnimComponents(plat::ComponentRegistry& registry) {
    registry.Register<AnimationCode>();
    registry.Register<DelayShow>();
    registry.Register<DelayShowAnim>();
    registry.Register<DeleteEft>();
    registry.Register<HideEft>();
    registry.Register<ParticleStartTimeChange>();
    registry.Register<SpineAnimQueue>();
    registry.Register<TimeWarch>();
}
