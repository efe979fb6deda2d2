#include "pvp/arena/panels/XueZhanRulePanel.h"

#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "pvp/arena/ArenaActions.h"

void XueZhanRulePanel::OnDestroyed() {
    ArenaActions::Raise(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}
