#include "pvp/arena/ArenaActions.h"

#include "core/EventCenter.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

void ArenaActions::Raise(int eventId, const std::any& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(eventId, arg);
}

plat::GameObject* ArenaActions::Open(PANEL_ID id) { return UIManager::instance ? UIManager::instance->Create(id) : nullptr; }

plat::GameObject* ArenaActions::Open(PANEL_ID id, const PanelArgs& args) {
    return UIManager::instance ? UIManager::instance->Create(id, args) : nullptr;
}

void ArenaActions::Close(PANEL_ID id) {
    if (UIManager::instance) UIManager::instance->Destroy(id);
}
