/*
 * Opens the pass text and the story of one level from the static tables and fills both through
 * BattlePanel's result hook. Each part is optional, and the result tells whether at least one
 * panel opened.
 */
#include "campaign/guide/OpenLevelStories.h"

#include "battle/replay/BattlePanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

bool OpenLevelStories(int level) {
    UIManager* ui = UIManager::instance;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!ui || !tables) return false;
    BattleResultArgs args;
    args.level = tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(level) : nullptr;
    args.story = tables->staticGuanKaPool ? tables->staticGuanKaPool->GetStaticDataVo(level) : nullptr;
    bool shown = false;
    // The table writes "no pass text" as the word null, so the string is compared and not just the
    // pointer.
    if (args.level && args.level->juqing != "null")
        if (plat::GameObject* view = ScreenKit::Open(PANEL_ID::JUQING_GUOGUAN)) {
            BattlePanel::resultHooks.fillPanel(PANEL_ID::JUQING_GUOGUAN, view, "Create", args);
            shown = true;
        }
    // Opened second, so that the story lies over the pass text.
    if (args.story)
        if (plat::GameObject* dialog = ScreenKit::Open(PANEL_ID::JuQingDialogPanel)) {
            BattlePanel::resultHooks.fillPanel(PANEL_ID::JuQingDialogPanel, dialog, "CreateGuanKa", args);
            shown = true;
        }
    return shown;
}
