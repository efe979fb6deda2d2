/*
 * Announces on the event bus that the viewer closed, passing this popup's own object.
 */
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"

void WeiMianZhanProcessResultPanel::ViewerClosed() {
    if (EventCenter* bus = EventCenter::instance) bus->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
}
