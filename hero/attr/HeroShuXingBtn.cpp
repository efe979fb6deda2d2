/*
 * Shows the help text of one attribute while the widget is held: a press opens the panel and fills
 * it for `type`, a release destroys it by panel id.
 */
#include "hero/attr/HeroShuXingBtn.h"

#include "hero/attr/HeroShuXingDescPanel.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void HeroShuXingBtn::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("type", type);
}

void HeroShuXingBtn::OnPress(bool select) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    if (!select) {
        ui->Destroy(PANEL_ID::HeroShuXingDescPanel);
        return;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroShuXingDescPanel);
    // Create runs after the open, because the text and position belong to the panel's own
    // component.
    if (auto* desc = go ? go->GetComponent<HeroShuXingDescPanel>() : nullptr)
        desc->Create(type, gameObject()->WorldPosition());
}
