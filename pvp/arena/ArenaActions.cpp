#include "pvp/arena/ArenaActions.h"

#include "core/AudioManager.h"
#include "core/BasePacket.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "ui/panels/UIManager.h"

void ArenaActions::Send(BasePacket& pkt) {
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void ArenaActions::Tip(const std::string& text) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(text);
}

void ArenaActions::Sound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(name, nullptr, true);
}

void ArenaActions::Raise(int eventId, const std::any& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(eventId, arg);
}

plat::GameObject* ArenaActions::Open(PANEL_ID id) { return UIManager::instance ? UIManager::instance->Create(id) : nullptr; }

void ArenaActions::Close(PANEL_ID id) {
    if (UIManager::instance) UIManager::instance->Destroy(id);
}
