/*
 * Labels a list row with the level it was given and, on a click, broadcasts that number as
 * SCROLL_BAR_CLICK.
 */
#include "home/panels/JiaYuanRuleBar.h"

#include <any>
#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanRuleBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtLevel", txtLevel);
}

void JiaYuanRuleBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null for any other payload type, so a wrong payload
    // leaves the bar unchanged.
    const auto* d = std::any_cast<Data>(&data);
    if (!d) return;
    type = d->type;
    level = d->level;
    ShowView();
}

void JiaYuanRuleBar::ShowView() {
    if (type == 1) ScreenKit::Text(txtLevel, "宠物等级" + std::to_string(level));
    else if (type == 0) ScreenKit::Text(txtLevel, "农田等级" + std::to_string(level));
}

void JiaYuanRuleBar::BtnClick(plat::GameObject*) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(level));
}
