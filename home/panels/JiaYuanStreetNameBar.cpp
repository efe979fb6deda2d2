/*
 * Shows a street's name in a list row and, on a tap, sends its id over the event bus, where the
 * street panel picks it up.
 */
#include "home/panels/JiaYuanStreetNameBar.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/panels/JiaYuanStreetPanel.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanStreetNameBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
}

void JiaYuanStreetNameBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const int* street = std::any_cast<int>(&data);
    // Data that is not an int leaves the id and the label as they were.
    if (!street) return;
    id = *street;
    ScreenKit::Text(txtName, JiaYuanStreetPanel::GetStreetName(id));
}

void JiaYuanStreetNameBar::BtnClick(plat::GameObject*) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(id));
}
