/*
 * Shows one chapter as a menu row and, when tapped, passes its number to the callback that came
 * with the row's data, then closes the menu.
 */
#include "campaign/story/JuQingHuiGuMenuBar.h"

#include "platform/widgets/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void JuQingHuiGuMenuBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtCharpter", txtCharpter);
}

void JuQingHuiGuMenuBar::Create(const std::any& data) {
    const auto* item = std::any_cast<Item>(&data);
    if (!item) return;
    charpterId = item->charpterId;
    func = item->func;
    if (txtTitle) txtTitle->SetText(AITool::GetMapName(charpterId));
    if (txtCharpter) txtCharpter->SetText(std::to_string(charpterId) + ".");
}

void JuQingHuiGuMenuBar::BtnClick(plat::GameObject*) {
    // The number travels as an int, the type the receiver must cast to.
    if (func) func(EventParam(charpterId));
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::JuQingHuiGuMenuPanel);
}
