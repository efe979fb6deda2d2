#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SandboxClient.h"

// The back key on the screens that players found it stuck on: each press closes the screen in
// view, one a press, down to the main screen, where it asks to quit. Each route is a feature's
// own drive file with its close taps turned into back presses, cut where the screen shows.
namespace {

struct Route {
    const char* name;
    const char* player;
    const char* drive;
    std::vector<std::pair<std::string, std::string>> replaced; // a whole drive line -> steps
    std::string cutAfter;                                      // the drive's last line kept ("": all)
    std::string tail;                                          // steps after the cut
};

std::string Back(const std::string& panel) {
    return "key back\nwaitgone UIRoot/Center/" + panel + " 5\nwaitgone UIRoot/Center/ConfirmPanel 0.3\nwait 0.5\n";
}

// Back on a popup open inside a screen: the popup closes and the screen stays, one a press.
std::string BackPopup(const std::string& popup, const std::string& screen) {
    return "wait 0.5\nkey back\nwaitgone UIRoot/Center/" + popup + " 5\nwaitfor UIRoot/Center/" + screen +
           " 0.3\nwaitgone UIRoot/Center/ConfirmPanel 0.3\nwait 0.5\n";
}

// Back on a pop-up that goes by itself a moment after it came: it goes at once, and alone.
std::string BackSelfClosing(const std::string& popup, const std::string& screen) {
    return "key back\nwaitgone UIRoot/Center/" + popup + " 0.5\nwaitfor UIRoot/Center/" + screen +
           " 0.3\nwaitgone UIRoot/Center/ConfirmPanel 0.3\nwait 0.5\n";
}

// Back on a battlefield hub opens its leave prompt, as its leave button does; the prompt's own
// leave button then leaves the run.
std::string LeaveHub(const std::string& hub) {
    const std::string prompt = "UIRoot/Center/" + hub + "LeavePanel/Window/btnLeave";
    return "key back\nwaitfor " + prompt + " 5\nwait 0.5\nclick " + prompt + "\nwaitgone UIRoot/Center/" + hub +
           "Panel 5\nwait 0.5\n";
}

const std::string kQuitAsked = "key back\n"
                               "waittext UIRoot/Center/ConfirmPanel/Window/txtDesc 3 是否要退出游戏?\n"
                               "wait 0.5\n"
                               "key back\n"
                               "waitgone UIRoot/Center/ConfirmPanel 3\n";

std::string Compose(const Route& r, std::string& fault) {
    std::string drive = SandboxClient::DriveFile(r.drive);
    if (drive.empty()) fault = std::string("no drive file ") + r.drive;
    for (const auto& [line, steps] : r.replaced) {
        const std::size_t at = drive.find(line + "\n");
        if (at == std::string::npos) fault += "\nno line: " + line;
        else drive.replace(at, line.size() + 1, steps);
    }
    if (!r.cutAfter.empty()) {
        const std::size_t at = drive.find(r.cutAfter + "\n");
        if (at == std::string::npos) fault += "\nno line: " + r.cutAfter;
        else drive.resize(at + r.cutAfter.size() + 1);
    }
    drive += r.tail + "quit\n";
    // Headless runs leave the pictures out, and the feature's own dumps.
    std::string kept;
    for (std::size_t at = 0; at < drive.size();) {
        const std::size_t end = drive.find('\n', at);
        const std::string line = drive.substr(at, end - at);
        if (!line.starts_with("shot ") && !line.starts_with("dump ")) kept += line + "\n";
        at = end == std::string::npos ? drive.size() : end + 1;
    }
    return kept;
}

// `check` looks at the sandbox's logs once the client has run.
void Play(const Route& r, const std::function<void(SandboxClient&)>& check = {}) {
    std::string fault;
    const std::string drive = Compose(r, fault);
    ASSERT_TRUE(fault.empty()) << r.name << ": " << fault;
    SandboxClient::Options options;
    options.player = r.player;
    options.timeout = std::chrono::seconds(180);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult result = road.Run(drive);
    EXPECT_EQ(result.exitCode, 0) << r.name << "\n" << result.output << road.Log();
    if (check) check(road);
}

TEST(BackKeyScreensDriveTest, TheBattlefieldsScreensCloseOneAPress) {
    // Under the battlefield, the idle income of the sign-in: closing it claims, and while the
    // prizes fly the next press is the main screen's.
    const std::string idle = Back("OffLinePanel") + kQuitAsked;
    // The hub asks before it is left, as its leave button does: back again stays in the run.
    const std::string prompt = "UIRoot/Center/ZhanChangBattleLeavePanel/Window/btnLeave";
    const std::string hubDown = "key back\nwaitfor " + prompt + " 5\nwait 0.5\n" + Back("ZhanChangBattleLeavePanel") +
                                "waitfor UIRoot/Center/ZhanChangBattlePanel/btnLeave 0.3\nkey back\nwaitfor " + prompt +
                                " 5\nwait 0.5\nclick " + prompt + "\nwaitgone UIRoot/Center/ZhanChangBattlePanel 5\nwait 0.5\n" +
                                idle;
    const std::string hubGone = "waitgone UIRoot/Center/ZhanChangBattlePanel 5\n";
    const std::string draftAsks = "key back\nwaitfor " + prompt + " 5\nwaitfor UIRoot/Center/ZhanChangChuShiPanel 0.3\nwait 0.5\n";
    const std::string buffs = "UIRoot/Center/ZhanChangBattlePanel/buff/";
    const Route routes[] = {
        {"the battlefield's entry", "battlefield", "battlefield-run.drive", {}, "shot battlefield-entry.png",
         Back("ZhanChangPanel") + idle},
        {"the run's hub", "battlefield", "battlefield-run.drive", {}, "shot battlefield-hub.png", hubDown},
        {"the hub's own buffs", "battlefield", "battlefield-run.drive", {}, "shot battlefield-hub.png",
         "click " + buffs + "btnBuff1\nwaitfor " + buffs + "groupBuff1 5\nclick " + buffs + "btnBuff2\nwaitfor " + buffs +
             "groupBuff2 5\n" + BackPopup("ZhanChangBattlePanel/buff/groupBuff1", "ZhanChangBattlePanel/buff/groupBuff2") +
             BackPopup("ZhanChangBattlePanel/buff/groupBuff2", "ZhanChangBattlePanel/btnLeave") + hubDown},
        // The draft asks before it is left, as the hub does; leaving from its prompt leaves the
        // draft and the hub.
        {"the draft", "battlefield-draft", "battlefield-events.drive", {}, "shot battlefield-draft.png",
         draftAsks + Back("ZhanChangBattleLeavePanel") + "waitfor UIRoot/Center/ZhanChangChuShiPanel/Window/btnChoose 0.3\n" +
             draftAsks + "click " + prompt + "\nwaitgone UIRoot/Center/ZhanChangChuShiPanel 5\n" + hubGone + idle},
        // The result popups close with their offer, as their close buttons do; the run goes on.
        {"the recruit and blessing results", "battlefield-draft", "battlefield-events.drive",
         {{"click UIRoot/Center/ZhanChangZhaoMuResultPanel/Window/btnClose", "key back\n"},
          {"click UIRoot/Center/ZhanChangBuffResultPanel/Window/btnClose", "key back\n"}},
         "waitgone UIRoot/Center/ZhanChangBuffPanel 10", hubDown},
        // The awaken result closes with its offer once the run's answer is in; the offer opened
        // again holds the key, as the player must awaken a hero there.
        {"the awaken result", "battlefield-draft", "battlefield-events.drive",
         {{"click UIRoot/Center/ZhanChangJueXingResultPanel/Window/btnClose", "key back\n"}},
         "waittext UIRoot/Center/ZhanChangJueXingPanel/Window/txtName 5 墨川·传奇", kQuitAsked},
    };
    for (const Route& r : routes) Play(r);
}

TEST(BackKeyScreensDriveTest, TheMazeThePlaneWarAndTheAeroplaneGameCloseOneAPress) {
    const Route routes[] = {
        {"the maze map", "expedition", "maze.drive", {}, "shot maze-map.png", Back("YuanZhengPanel") + kQuitAsked},
        {"the title level-up", "planewar-finals", "planewar-finals.drive",
         {{"click UIRoot/Center/WeiMianZhanChengHaoUpgradePanel/Window/btnClose", "key back\n"}},
         "shot planewar-titles.png", Back("WeiMianZhanChengHaoPanel") + Back("WeiMianZhanBaoMingPanel") + kQuitAsked},
        // The result's back submits the run, as its leave button does; the box's back opens the
        // next box due, as its leave button does; the run goes on. The guide's step after the
        // first run stays over the main panel, and back passes it to the main panel, which leaves.
        {"the aeroplane game's box and sign-in", "returning", "feiji-results.drive",
         {{"click UIRoot/Center/FeiJiBattleResultPanel/slideClip/GroupContainer/btnLevel", "key back\n"},
          {"click UIRoot/Center/FeiJiBoxPanel/Window/btnLeave", "key back\n"},
          {"click UIRoot/Center/FeiJiQianDaoPanel/Window/btnClose", "key back\n"}},
         "waitgone UIRoot/Center/FeiJiQianDaoPanel 5",
         "waitfor UIRoot/Center/FeiJiGuidePanel/anchor 0.3\nwait 0.5\n" + Back("FeiJiMainPanel") +
             "waitgone UIRoot/Center/FeiJiGuidePanel 0.3\n" + kQuitAsked},
    };
    for (const Route& r : routes) Play(r);
}

// Back during an aeroplane run, the finger on the stage, pauses it as lifting the finger does;
// back on the pause ends the run as a crash does: its result comes, and its back submits the
// distance flown.
TEST(BackKeyScreensDriveTest, TheAeroplaneRunPausesOnBackAndEndsWithItsResult) {
    const std::string stage = "UIRoot/Center/FeiJiBattlePanel/";
    const std::string pause = "UIRoot/Center/FeiJiPausePanel";
    const std::string result = "UIRoot/Center/FeiJiBattleResultPanel";
    Play({"the aeroplane run", "returning", "feiji-results.drive", {}, "waitgone " + stage + "imgStart 5",
          // Flying, the finger down: paused, the mini-game and the rocket still there.
          "wait 3\nkey back\nwaitfor " + pause + " 5\nwaitfor UIRoot/Center/FeiJiMainPanel/top/btnClose 0.3\n"
          "waitgone UIRoot/Center/ConfirmPanel 0.3\nwaitgone " + stage + "map/huoJianBaoZhaContainer/huojianbaozha 0.3\n"
          "wait 1\nrelease\nwait 0.5\n"
          // The pause's back: the crash, then the result, whose back submits the run.
          "key back\nwaitgone " + pause + " 5\nwaitfor " + result + "/slideClip/GroupContainer/btnLevel 10\nwait 2\n"
          "key back\nwaitgone " + result + " 10\nwait 0.5\n"},
         [](SandboxClient& road) {
             const std::vector<nlohmann::json> runs = road.RequestsOf(2009);
             ASSERT_EQ(runs.size(), 1u);
             EXPECT_GT(runs[0].value("distance", 0), 0) << runs[0].dump();
         });
}

// Results and questions whose one way out is an OK, a claim or a confirm: back does what that
// button does, save the insurance reminder, whose two buttons both start the match: back only
// closes it, and start offers it again.
TEST(BackKeyScreensDriveTest, TheArenaAndSimulatedBattleResultsCloseOneAPress) {
    const std::string remind = "UIRoot/Center/BaoXianRemindPanel/Window/btnSure";
    const Route routes[] = {
        {"the arena's season and battle results", "arena-season", "arena-season.drive",
         {{"click UIRoot/Center/PVPSeasonResultPanel/Window/btnGet", "key back\n"},
          {"click UIRoot/Center/PVPResultPanel/Window/btnOK", "key back\n"}},
         "waitfor UIRoot/Center/PVPPanel/Window/myScroller/Anchor/0:\\sPVPChallengeBar/imgWin 5", Back("PVPPanel") + kQuitAsked},
        {"the simulated battle's reminder and result", "returning", "monizhan.drive",
         {{"click " + remind, Back("BaoXianRemindPanel") + "click UIRoot/Center/MoNiZhanPanel/herosGroup/btnStart\nwaitfor " + remind +
                                  " 5\nwait 1\nclick " + remind + "\n"},
          {"click UIRoot/Center/MoNiZhanResultPanel/Window/btnOk", "key back\n"}},
         "waitfor UIRoot/Center/MoNiZhanPanel/herosGroup/btnZhiChi1 5", Back("MoNiZhanPanel") + kQuitAsked},
    };
    for (const Route& r : routes) Play(r);
}

// The draft-done popups lead on to the line-up as their OK does; the versus screens close at
// once and the battle they ask for plays.
TEST(BackKeyScreensDriveTest, TheBattlefieldsConfirmsAndVersusScreensCloseOneAPress) {
    const std::string idle = Back("OffLinePanel") + kQuitAsked;
    const Route routes[] = {
        {"the draft-done popup", "battlefield-draft", "battlefield-events.drive",
         {{"click UIRoot/Center/ZhanChangChuShiConfirmPanel/Window/btnOK", "key back\n"}},
         "waitfor UIRoot/Center/ZhanChangBattlePanel/groupWaitZhanDou/btnStart 10",
         "wait 1\n" + LeaveHub("ZhanChangBattle") + idle},
        {"the event copy's draft-done popup", "battlefield-pick", "battlefield-pick.drive", {},
         "waitfor UIRoot/Center/KuangYeZhanChangChuShiConfirmPanel 10",
         "wait 1\n" + Back("KuangYeZhanChangChuShiConfirmPanel") +
             "waitgone UIRoot/Center/KuangYeZhanChangChuShiPanel 5\nwaitfor UIRoot/Center/KuangYeZhanChangBattlePanel 10\nwait 1\n" +
             LeaveHub("KuangYeZhanChangBattle") + idle},
        {"the versus screens", "battlefield", "battlefield-run.drive",
         {{"shot battlefield-versus.png", Back("ZhanChangBattleStartPanel")},
          {"shot battlefield-copy-versus.png", Back("KuangYeZhanChangBattleStartPanel")}},
         "", ""},
    };
    for (const Route& r : routes) Play(r);
}

// The renaming dialog's back is its cancel: the pet panel under it stays, and closes next.
TEST(BackKeyScreensDriveTest, TheHomesNamingDialogClosesOnBack) {
    Play({"the pet's naming dialog", "home", "home-pet.drive", {},
          "expect UIRoot/Center/JiaYuanPetRenamePanel/Window/Title/txtTitle 宠物改名",
          Back("JiaYuanPetRenamePanel") + "waitfor UIRoot/Center/JiaYuanPetPanel/Window/txtName 0.3\n" + Back("JiaYuanPetPanel") +
              Back("JiaYuanPanel") + kQuitAsked});
}

// The guide's first opening brings the story dialogue of its system tip, which holds the key
// until it is read; then the tip, the guide and the hub close one a press.
TEST(BackKeyScreensDriveTest, TheGuideFromTheActivityHubCloses) {
    const std::string hub = "UIRoot/Center/RiChangPanel/Window/";
    const std::string guide = hub + "ActivePanel/Container1/Container3/Container2/btnGongLve";
    Play({"the guide from the activity hub", "returning", "main-hub.drive", {}, "use main-screen",
          "open 353\nwaitfor " + hub + "selectGroup/tab3 10\nwait 1\nclick " + hub + "selectGroup/tab3\nwaitfor " + guide +
              " 5\nwait 0.5\nclick " + guide + "\nwaitfor UIRoot/Center/JuQingDialogPanel/btnSkip 10\nwait 1\n" + kQuitAsked +
              "click UIRoot/Center/JuQingDialogPanel/btnSkip\nwaitgone UIRoot/Center/JuQingDialogPanel 5\nwait 0.5\n" +
              Back("OpenTipPanel") + Back("GongLvePanel") + Back("RiChangPanel") + kQuitAsked});
}

// The prizes fly for two seconds after a prize panel closes, over the screen: a press then is
// the screen's, and the flight goes on.
TEST(BackKeyScreensDriveTest, TheScreenUnderAClosedPrizePanelClosesAtOnce) {
    const Route routes[] = {
        {"the wax lottery after a draw", "reborn", "waxdungeon.drive", {}, "waitgone UIRoot/Center/LaXiangGetRewardPanel 5",
         Back("LaXiangChouJiangPanel") + Back("LaXiangGuanPanel") + kQuitAsked},
        {"the wax trial after a battle", "reborn", "waxdungeon.drive", {},
         "waittext UIRoot/Center/LaXiangFuBenPanel/Window/time/txtTime 10 1/3",
         Back("LaXiangFuBenPanel") + Back("LaXiangGuanPanel") + kQuitAsked},
        {"the word exchange after its prizes", "returning", "wordcollect.drive", {}, "waitgone UIRoot/Center/GetRewardPanel 10",
         Back("JiZiDuiHuanPanel") + Back("JiZiPanel") + kQuitAsked},
    };
    for (const Route& r : routes) Play(r);
}

// A popup open inside a screen closes first, then the screen, one a press.
TEST(BackKeyScreensDriveTest, APopupInsideAScreenClosesBeforeTheScreen) {
    const Route routes[] = {
        {"the tower's bonus", "expedition", "explore-tower.drive", {},
         "waittext UIRoot/Center/WuJinPanel/groupBuff/win/txtBuff 5 15%",
         BackPopup("WuJinPanel/groupBuff", "WuJinPanel/txtSaoDang") + Back("WuJinPanel") + kQuitAsked},
        {"the simulated battle's chat", "returning", "monizhan.drive", {}, "shot monizhan-chat.png",
         BackPopup("MoNiZhanPanel/ChatPanel", "MoNiZhanPanel/btnChat") + Back("MoNiZhanPanel") + kQuitAsked},
        {"the squad hub's invite choice", "squad", "squad-admin.drive", {}, "shot squad-invite-choice.png",
         BackPopup("ZuDuiTeamPanel/Window/btnCloseBtn", "ZuDuiTeamPanel/Window/btnInvite") + Back("ZuDuiTeamPanel") +
             Back("ZuDuiZhanPanel") + kQuitAsked},
        {"the home in decoration", "home", "home-decoration.drive", {}, "shot home-deco-menu.png",
         BackPopup("JiaYuanPanel/scrollView/softClip/zhuangBan/stage", "JiaYuanPanel/groupNormal/btnZhuangBan") +
             Back("JiaYuanPanel") + kQuitAsked},
        {"the two-faced boss's preview", "returning", "main-hub.drive", {}, "use main-screen",
         "open 348\nwaitfor UIRoot/Center/ShuangMianBossPanel/Window/btnYuLan 10\nwait 1\nclick UIRoot/Center/ShuangMianBossPanel/Window/btnYuLan\n"
         "waitfor UIRoot/Center/ShuangMianBossPanel/Window/groupYuLan 5\n" +
             BackPopup("ShuangMianBossPanel/Window/groupYuLan", "ShuangMianBossPanel/Window/btnYuLan") + Back("ShuangMianBossPanel") +
             kQuitAsked},
        // The word collection's info scales in and out, and stays active while scaled out.
        {"the word collection's info", "returning", "wordcollect.drive", {}, "click UIRoot/Center/JiZiPanel/Window/btnInfo2",
         "wait 1\nkey back\nwait 0.5\nwaitfor UIRoot/Center/JiZiPanel/Window/btnInfo2 0.3\nwaitgone UIRoot/Center/ConfirmPanel 0.3\n" +
             Back("JiZiPanel") + kQuitAsked},
        {"the wax trial's explanation", "reborn", "waxdungeon.drive", {},
         "expect UIRoot/Center/LaXiangFuBenPanel/Window/scroller/LaXiangFuBenBar/btnChallenge/txtName 初级考验",
         "click UIRoot/Center/LaXiangFuBenPanel/Window/btnInfo\nwaitfor UIRoot/Center/LaXiangFuBenPanel/Window/groupInfo/tip 5\n" +
             BackPopup("LaXiangFuBenPanel/Window/groupInfo", "LaXiangFuBenPanel/Window/btnInfo") + Back("LaXiangFuBenPanel") +
             Back("LaXiangGuanPanel") + kQuitAsked},
        {"the big chat's channel chooser", "returning", "chat-strip.drive", {},
         "click UIRoot/Center/ChatMaxPanel/chatPn/ChatPanel/input/btnChannel",
         "waitfor UIRoot/Center/ChatMaxPanel/chatPn/ChatPanel/chatChannel/list/Anchor/0:\\sChatChannelBar 5\n" +
             BackPopup("ChatMaxPanel/chatPn/ChatPanel/chatChannel", "ChatMaxPanel/btnClose") + Back("ChatMaxPanel") + kQuitAsked},
    };
    for (const Route& r : routes) Play(r);
}

// The pop-ups that close by themselves after a moment close at once on back, alone: the power
// rise after a skill upgrade over the skill screen, and the set pop-up of a one-click equip over
// the equipment overview that opened with it.
TEST(BackKeyScreensDriveTest, APopupOverAScreenClosesAloneOnBack) {
    const std::string skills = "UIRoot/Center/HERO_JINENG_Panel/W/";
    const std::string equipTab = "UIRoot/Center/HeroPanel/bottom/tsTab/HeroPanelEquipComponent/Buttons/";
    const Route routes[] = {
        {"the power rise after a skill upgrade", "returning", "hero-skills.drive",
         {{"click " + skills + "zhudongSkill/btnUp",
           "click " + skills + "zhudongSkill/btnUp\nwaitfor UIRoot/Center/LevelUpAnimPanel/groupZhanLi 5\n" +
               BackSelfClosing("LevelUpAnimPanel", "HERO_JINENG_Panel/W/btnClose")}},
         "waittext " + skills + "zhudongSkill/txtLevel 5 Lv.2", Back("HERO_JINENG_Panel") + kQuitAsked},
        {"the set pop-up of a one-click equip", "returning", "hero-skills.drive", {}, "click " + equipTab + "btnYiJianXieXia",
         "wait 2\nclick " + equipTab + "btnYiJianEquip\nwaitfor UIRoot/Center/TaoZhuangTipPanel/Window 5\n"
         "waitfor UIRoot/Center/HeroEquipInfoPanel/W/btnLeave 5\n" +
             BackSelfClosing("TaoZhuangTipPanel", "HeroEquipInfoPanel/W/btnLeave") + Back("HeroEquipInfoPanel") + kQuitAsked},
    };
    for (const Route& r : routes) Play(r);
}

} // namespace
