/*
 * Holds the one shared hook set and opens the hero screen, taking a null result from ScreenKit as
 * failure.
 */
#include "pvp/lineup/PvpBuZhenHooks.h"

#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroPanelArgs.h"
#include "ui/widgets/ScreenKit.h"

PvpBuZhenHooks PvpBuZhenHooks::hooks;

bool PvpBuZhenHooks::OpenHeroPanel(std::shared_ptr<HeroVo> hero, std::function<void()> endCall) {
    UIManager* ui = UIManager::instance;
    // Tested first, because the hero is moved into the arguments below.
    if (!ui || !hero) return false;
    return ScreenKit::Open(HeroPanelArgs{std::move(hero), -1, true, 0, std::move(endCall)}) != nullptr;
}
