/*
 * Announces a closing screen through the event center and clears out an object's children; neither
 * function keeps state.
 */
#include "social/SocialUi.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

#include <vector>

void SocialUi::RaiseCloseMainBtns(plat::GameObject* panel) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(panel));
}

void SocialUi::DestroyChildren(plat::GameObject* parent) {
    if (!parent || !parent->runtime()) return;
    // The pointers are gathered first, so the loop that destroys does not depend on the parent's
    // child list staying unchanged.
    std::vector<plat::GameObject*> kids;
    for (const auto& c : parent->children()) kids.push_back(c.get());
    for (auto* c : kids) parent->runtime()->Destroy(c);
}
