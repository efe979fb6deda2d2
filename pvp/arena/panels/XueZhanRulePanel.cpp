/*
 * Raises PnClose with the panel's own object, then lets the base finish the teardown.
 */
#include "pvp/arena/panels/XueZhanRulePanel.h"

#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "pvp/arena/ArenaUi.h"

void XueZhanRulePanel::OnDestroyed() {
    ArenaUi::Raise(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
