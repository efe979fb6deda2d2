#include "pvp/lineup/PvpBuZhenHooks.h"

#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"

PvpBuZhenHooks PvpBuZhenHooks::hooks;

bool PvpBuZhenHooks::OpenHeroPanel(std::shared_ptr<HeroVo> hero, std::function<void()> endCall) {
    UIManager* ui = UIManager::instance;
    if (!ui || !hero) return false;
    plat::GameObject* go = ui->Create(PANEL_ID::HeroPanel);
    if (!go) return false;
    if (!hooks.showHero) {
        plat::Log::Error("PvpBuZhenHooks: the hero screen opened with no one to fill it");
        return true;
    }
    hooks.showHero(go, std::move(hero), std::move(endCall));
    return true;
}
