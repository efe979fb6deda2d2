/*
 * Registers the components of the guide and story screens and installs the functions through which
 * lower layers reach them. RegisterGuide registers the types once and then calls
 * InstallGuideHooks, which may run again to put the hooks back. The hooks find the panel's
 * component, look up or receive a config row, and pass it to the component's Create.
 * OpenLevelStories takes the same route, since it fills its panels through the result hook
 * installed here.
 */
#include "campaign/guide/RegisterGuide.h"

#include "account/role/CreateRolePanelHooks.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BtnTipsPacket.h"
#include "campaign/guide/GongLvePanel.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/guide/GuidePacket.h"
#include "campaign/guide/GuideTipRule.h"
#include "campaign/guide/NoOpenTip.h"
#include "campaign/guide/OpenTipPanel.h"
#include "campaign/guide/SiGePanel.h"
#include "campaign/guide/TipGuidePanel.h"
#include "campaign/story/JuQingDialogCell.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "campaign/story/JuQingHuiGuBar.h"
#include "campaign/story/JuQingHuiGuMenuBar.h"
#include "campaign/story/JuQingHuiGuMenuPanel.h"
#include "campaign/story/JuQingHuiGuPanel.h"
#include "campaign/story/StoryViewer.h"
#include "core/GameMain.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Shared by the note and the dialog hooks; null when the tables are not loaded or the system has
// no row.
const StaticJuQingDialogVo* OpenSystemRow(int systemId) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticOpenSystemPool ? tables->staticOpenSystemPool->GetStaticDataVo(systemId) : nullptr;
}

} // namespace

// Looks up the level's two rows first and opens a panel only for a row that exists, so a level
// with a story but no pass text opens just the dialog and still returns true.
bool OpenLevelStories(int level) {
    UIManager* ui = UIManager::instance;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!ui || !tables) return false;
    BattleResultArgs args;
    args.level = tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(level) : nullptr;
    args.story = tables->staticGuanKaPool ? tables->staticGuanKaPool->GetStaticDataVo(level) : nullptr;
    bool shown = false;
    // A juqing of "null" is the table's way of saying that the level has no pass text.
    if (args.level && args.level->juqing != "null")
        if (plat::GameObject* view = ScreenKit::Open(PANEL_ID::JUQING_GUOGUAN)) {
            // The panel id selects the filler in the hook below; args carries both rows, and the
            // filler takes the one it needs.
            BattlePanel::resultHooks.fillPanel(PANEL_ID::JUQING_GUOGUAN, view, "Create", args);
            shown = true;
        }
    if (args.story)
        if (plat::GameObject* dialog = ScreenKit::Open(PANEL_ID::JuQingDialogPanel)) {
            // CreateGuanKa names the level form of the dialog, as opposed to the Create used for
            // open-system rows.
            BattlePanel::resultHooks.fillPanel(PANEL_ID::JuQingDialogPanel, dialog, "CreateGuanKa", args);
            shown = true;
        }
    return shown;
}

void RegisterGuide() {
    static bool done = false;
    // A repeated call must not register the types again, but it still renews the hooks.
    if (done) {
        InstallGuideHooks();
        return;
    }
    done = true;
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<JuQingDialogPanel>();
    r.Register<JuQingDialogCell>();
    r.Register<JuQingGuoGuanView>();
    r.Register<StoryViewer>();
    r.Register<JuQingHuiGuPanel>();
    r.Register<JuQingHuiGuBar>();
    r.Register<JuQingHuiGuMenuPanel>();
    r.Register<JuQingHuiGuMenuBar>();
    r.Register<TipGuidePanel>();
    r.Register<SiGePanel>();
    r.Register<GuideIconFlyPanel>();
    r.Register<OpenTipPanel>();
    r.Register<NoOpenTip>();
    r.Register<GongLvePanel>();
    // Installed after the registrations, whose component types the hooks look up on the panels
    // they get.
    InstallGuideHooks();
}

void InstallGuideHooks() {
    // The tip panel reaches the rule through this pointer and so needs no knowledge of the
    // campaign code.
    GuideTipPanel::checkRule = &GuideTipRule::Check;
    GuideTipPanel::sendTip = [](int id) {
        BtnTipsPacket pkt;
        pkt.id = id;
        ScreenKit::Send(pkt);
    };
    GuideTipPanel::flyIn = [](plat::GameObject* panel, const StaticGuideTipVo& row) {
        // A missing panel or one without the component is skipped quietly; the other fill hooks do
        // the same.
        if (auto* fly = panel ? panel->GetComponent<GuideIconFlyPanel>() : nullptr) fly->Create(row);
    };

    UIManager::hooks.fillOpenTip = [](plat::GameObject* panel, int systemId) {
        auto* note = panel ? panel->GetComponent<OpenTipPanel>() : nullptr;
        // Filled only when both the component and the row exist; otherwise the panel keeps the
        // text it came with.
        if (const StaticJuQingDialogVo* row = OpenSystemRow(systemId); note && row) note->Create(*row);
    };
    UIManager::hooks.fillJuQingDialog = [](plat::GameObject* panel, int systemId) {
        auto* dialog = panel ? panel->GetComponent<JuQingDialogPanel>() : nullptr;
        if (const StaticJuQingDialogVo* row = OpenSystemRow(systemId); dialog && row) dialog->Create(*row);
    };

    // Sends the given step as it is. Unlike GuideManager::ReportStep it neither changes the role's
    // counter nor raises the step event.
    CreateRolePanelHooks::hooks.sendGuide = [](int guideId) {
        GuidePacket pkt;
        pkt.guideId = guideId;
        ScreenKit::Send(pkt);
    };

    // The story openers after a won level boss; other result screens stay with their features.
    // What another feature put there first is kept for its own screens (taken once, so that a
    // second install does not chain to itself).
    static decltype(BattlePanel::resultHooks.fillPanel) other;
    static bool taken = false;
    if (!taken) {
        // Has to be read before the assignment below replaces it. It lives in a static, so the
        // lambda can use it without a capture, and it may be empty.
        other = BattlePanel::resultHooks.fillPanel.Current();
        taken = true;
    }
    BattlePanel::resultHooks.fillPanel = [](PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                 const BattleResultArgs& args) {
        // Chosen by panel id, not by the call name. A story panel whose row is missing fails its
        // test and goes on to the earlier filler like a foreign id.
        if (id == PANEL_ID::JUQING_GUOGUAN && args.level) {
            if (auto* view = panel ? panel->GetComponent<JuQingGuoGuanView>() : nullptr) view->Create(*args.level);
        } else if (id == PANEL_ID::JuQingDialogPanel && args.story) {
            if (auto* dialog = panel ? panel->GetComponent<JuQingDialogPanel>() : nullptr) dialog->CreateGuanKa(*args.story);
        } else if (other) {
            // Passes everything on unchanged, including the call name, which the branches above
            // don't use.
            other(id, panel, call, args);
        }
    };
}
