/*
 * Gives a drag-list cell its click event and its empty record hooks: Start routes clicks to
 * BtnClick, Create and Remove do nothing until overridden, and the cell's destruction ends in
 * Remove.
 */
#include "ui/lists/SelfScrollBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/widgets/BindTap.h"

void SelfScrollBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("Group", Group);
}

void SelfScrollBar::Start() {
    BindTap(this, gameObject(), "BtnClick", &SelfScrollBar::BtnClick);
}

void SelfScrollBar::OnDestroyed() { Remove(); }

void SelfScrollBar::BtnClick(plat::GameObject* /*goObj*/) {
    if (EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(plat::ObjRef(gameObject())));
}

void SelfScrollBar::Create(const EventParam& /*obj*/) {}

void SelfScrollBar::Remove() {}
