#include "pvp/lineup/PvpBuZhenHooks.h"

#include "hero/screen/HeroPanelArgs.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

PvpBuZhenHooks PvpBuZhenHooks::hooks;

bool PvpBuZhenHooks::OpenHeroPanel(std::shared_ptr<HeroVo> hero, std::function<void()> endCall) {
    UIManager* ui = UIManager::instance;
    if (!ui || !hero) return false;
    return ui->Create(PANEL_ID::HeroPanel, HeroPanelArgs{std::move(hero), -1, true, 0, std::move(endCall)}) != nullptr;
}
