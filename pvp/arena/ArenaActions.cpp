#include "pvp/arena/ArenaActions.h"

#include "core/EventCenter.h"
#include "ui/panels/UIManager.h"

void ArenaActions::Raise(int eventId, const std::any& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(eventId, arg);
}

plat::GameObject* ArenaActions::Open(PANEL_ID id) { return UIManager::instance ? UIManager::instance->Create(id) : nullptr; }

void ArenaActions::Close(PANEL_ID id) {
    if (UIManager::instance) UIManager::instance->Destroy(id);
}
