// Filled by ui/'s own registration and by account/, campaign/, hub/, shop/ and squad/ at registration: the panel manager (ui/) reads and fills what lies above ui/, and is built and tested with every slot empty.
#pragma once

#include "core/Hook.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/panels/PanelTemplateTable.h"

namespace plat {
class GameObject;
}
class OpenSystemModel;

// The unlock rule of a panel: a row of the system-unlock table.
struct SystemOpenRule {
    int zhuansheng = 0; // rebirths needed; 0: the rule is by campaign level
    int openLevel = 0;  // the campaign level that must be cleared
};

// The open prompt of a system: what the open-prompt table's row holds.
struct OpenSystemPrompt {
    std::string panelDesc;           // the note's text; empty: no note
    std::vector<std::string> dialog; // story lines; empty: no story
};

// What the panel manager reads of other subsystems and which of their panels it fills. Each
// owning subsystem fills its entries at start-up; an empty entry reads as "no row", "nothing" or
// zero, so the manager runs (and is tested) without them.
struct UIManagerHooks {
    // Build and progress facts for the unlock gate and the template variants.
    Hook<PanelPathFacts()> facts;
    // The campaign's highest opened level, one of those facts.
    Hook<int()> fubenOpenLevel;
    Hook<std::optional<SystemOpenRule>(int panelId)> systemOpenRule;
    Hook<std::optional<OpenSystemPrompt>(int panelId)> openSystemPrompt;
    Hook<std::string(int levelId)> levelName;
    Hook<OpenSystemModel*()> openSystemModel;
    // Hand a prompt row to the note panel (1020) or the story dialog (3004) just opened.
    Hook<void(plat::GameObject* panel, int systemId)> fillOpenTip;
    Hook<void(plat::GameObject* panel, int systemId)> fillJuQingDialog;

    // Reward displays: rewards shown as floating tips; the light panel (2008) and the
    // collection panel (1155) just opened, given their reward string.
    Hook<void(const std::string& rewards)> rewardTips;
    Hook<void(plat::GameObject* panel, const std::string& rewards)> fillLightPanel;
    // Opens the full reward panel (1002) on the last result's rewards, after any open one; empty:
    // opened by its id, which shows them too.
    Hook<void()> openRewardPanel;
    Hook<void(plat::GameObject* panel, const std::string& rewards)> fillJiZiHuiShou;
    // Data read or changed by the result messages.
    Hook<int()> datiboxType;
    Hook<std::string()> squadName;
    Hook<void()> clearSquad;
    Hook<void(int achievementId)> addAchId;
    // Reports to the channel, ad and store SDKs.
    Hook<void(const std::string& rewards, int requestId)> reportSuccessTip;
    Hook<void()> reportLogout;
    // The kick-out: log the player out, and mark that the role was logged in elsewhere
    // (empty: GameMain.Quit and DataPool.tixiaxian).
    Hook<void()> quit;
    Hook<void()> setTixiaxian;
};
