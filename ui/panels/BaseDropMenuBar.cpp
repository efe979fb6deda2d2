/*
 * Stores a row's entry once the base has set the row up, and sends it through the event centre on
 * a click, if a centre exists.
 */
#include "ui/panels/BaseDropMenuBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"

void BaseDropMenuBar::Start() { EndlessScrollerBar::Start(); }

void BaseDropMenuBar::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    data = obj;
}

void BaseDropMenuBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::DropMenuEvent, data);
}
