/*
 * Turns a click on the OK button into a ChangeMainMenu event with page 3; the handler does not
 * close the panel itself.
 */
#include "campaign/level/ShiFaLv100Panel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"

void ShiFaLv100Panel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOK", btnOK);
}

void ShiFaLv100Panel::Start() {
    if (btnOK) BindClick(btnOK.Get(), "BtnClick", &ShiFaLv100Panel::BtnClick);
}

void ShiFaLv100Panel::BtnClick(plat::GameObject* button) {
    if (button != btnOK.Get()) return;
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, 3);
}
