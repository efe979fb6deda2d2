/*
 * Registers the wardrobe's components and gives the equipment cells a hook that animates an icon
 * towards the editor's hero. FlyToHero copies the icon, starts a position tween and books EndFly
 * on the timeline, which destroys the copy when the flight is over.
 */
#include "hero/wardrobe/RegisterWardrobe.h"

#include "core/TimeLine.h"
#include "equip/cells/EquipCell.h"
#include "hero/wardrobe/EquipConfigBar.h"
#include "hero/wardrobe/EquipConfigBodyCell.h"
#include "hero/wardrobe/EquipConfigEquipBar.h"
#include "hero/wardrobe/EquipConfigEquipCell.h"
#include "hero/wardrobe/EquipConfigInfoPanel.h"
#include "hero/wardrobe/EquipConfigPanel.h"
#include "hero/wardrobe/EquipConfigPosBar.h"
#include "hero/wardrobe/EquipConfigTip.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr float kFlySeconds = 0.5f;

void EndFly(const EventParam& p) {
    // The parameter carries an object reference, so the icon is looked up again when the timer
    // fires, and nothing happens if none is found.
    const auto* ref = std::any_cast<plat::ObjRef>(&p);
    auto* go = ref ? dynamic_cast<plat::GameObject*>(ref->Get()) : nullptr;
    if (go && go->runtime()) go->runtime()->Destroy(go);
}

// A copy of the cell's icon flies from the cell to the editor's hero on the editor's top layer.
void FlyToHero(EquipCell& cell) {
    UIManager* ui = UIManager::instance;
    plat::GameObject* panel = ui ? ui->GetPanelById(PANEL_ID::EquipConfigInfoPanel) : nullptr;
    // The flight needs the editor open; without it, or without its top layer or hero, there is no
    // animation.
    auto* editor = panel ? panel->GetComponent<EquipConfigInfoPanel>() : nullptr;
    plat::GameObject* top = editor ? editor->topPanel.Get() : nullptr;
    plat::GameObject* hero = editor ? editor->groupHero.Get() : nullptr;
    plat::UITexture* icon = cell.skillIcon.Get();
    if (!top || !hero || !icon || !top->runtime()) return;
    plat::GameObject* fly = top->runtime()->Create("flyIcon", top);
    auto* t = fly->AddComponent<plat::UITexture>();
    // The copy takes texture, size and world position from the cell's icon, so the flight starts
    // exactly over it while the original stays in its cell.
    t->SetTexture(icon->texture());
    t->SetDimensions(icon->width(), icon->height());
    t->SetDepth(100);
    fly->SetWorldPosition(icon->gameObject()->WorldPosition());
    plat::TweenPosition::Begin(fly, kFlySeconds, hero->WorldPosition(), true);
    // The delay equals the tween's length, so the copy disappears as it reaches the hero.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(&EndFly), kFlySeconds, EventParam(plat::ObjRef(fly)), fly);
}
} // namespace

void RegisterWardrobe(plat::ComponentRegistry& registry) {
    registry.Register<EquipConfigBodyCell>();
    registry.Register<EquipConfigBar>();
    registry.Register<EquipConfigPanel>();
    registry.Register<EquipNameEditPanel>();
    registry.Register<EquipConfigTip>();
    registry.Register<EquipConfigInfoPanel>();
    registry.Register<EquipConfigEquipBar>();
    registry.Register<EquipConfigEquipCell>();
    registry.Register<EquipConfigPosBar>();
    EquipCell::flyHook = FlyToHero;
}
