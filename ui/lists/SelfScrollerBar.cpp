/*
 * Gives a list item its default behaviour: it finds its own widget and collider, and turns a tap
 * into a bus event, so listeners need no link to the item.
 */
#include "ui/lists/SelfScrollerBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/Widget.h"
#include "ui/widgets/BindTap.h"

void SelfScrollerBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widget", widget);
    v.Field("boxCollider", boxCollider);
}

void SelfScrollerBar::OnCreated() {
    // A reference that is already set is kept; only an empty one is looked up.
    if (!widget) widget = gameObject()->GetComponent<plat::Widget>();
    if (!boxCollider) boxCollider = gameObject()->GetComponent<plat::BoxCollider>();
}

void SelfScrollerBar::Start() {
    BindTap(this, gameObject(), "BtnClick", &SelfScrollerBar::BtnClick);
}

void SelfScrollerBar::Create(const EventParam& /*obj*/) {}

void SelfScrollerBar::BtnClick(plat::GameObject* /*goObj*/) {
    if (EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(plat::ObjRef(gameObject())));
}
