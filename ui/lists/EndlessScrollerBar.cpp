/*
 * Gives a list row its default click behaviour: Start hooks the row object's click to BtnClick,
 * which passes that object to the event bus, while Create binds nothing until a row class
 * overrides it.
 */
#include "ui/lists/EndlessScrollerBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIDragScrollView.h"
#include "ui/widgets/BindTap.h"

void EndlessScrollerBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widget", widget);
    v.Field("boxCollider", boxCollider);
    v.Field("drags", drags);
    v.Field("index", index);
    v.Field("offset", offset);
}

void EndlessScrollerBar::Create(const std::any&) {}

// Without an event bus the click is dropped.
void EndlessScrollerBar::BtnClick(plat::GameObject*) {
    if (EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(plat::ObjRef(gameObject())));
}

void EndlessScrollerBar::Start() {
    BindTap(this, gameObject(), "BtnClick", &EndlessScrollerBar::BtnClick);
}
