#include <gtest/gtest.h>

#include <string>

#include "SandboxClient.h"

// The back key over the panels that the drive files open, in the main scene of the returning
// player: a panel with a close background or a close button closes and no quit question comes;
// with only the screen's pages open the quit question comes, and back again answers it Cancel.
namespace {

struct Case {
    const char* name;
    std::string open;  // drive steps that open the panel
    const char* panel; // its object under UIRoot/Center
    bool closes;       // false: the quit question comes over it
};

std::string Opened(const Case& c) {
    return c.open + "waitfor UIRoot/Center/" + c.panel + " 10\nwait 0.5\n";
}

std::string BackCloses(const Case& c) {
    return std::string("key back\nwaitgone UIRoot/Center/") + c.panel + " 5\nwaitgone UIRoot/Center/ConfirmPanel 0.3\n";
}

const std::string kQuitAskedThenCancelled = "key back\n"
                                            "waittext UIRoot/Center/ConfirmPanel/Window/txtDesc 3 是否要退出游戏?\n"
                                            "wait 0.5\n"
                                            "key back\n"
                                            "waitgone UIRoot/Center/ConfirmPanel 3\n";

TEST(BackKeyDriveTest, BackClosesTheTopPanelAndAsksToQuitOnlyOverThePages) {
    const Case cases[] = {
        {"main screen, a page", "", "MainPanel", false},
        {"bag", "open 7\n", "PackagePanel", true},
        {"titles", "open 51\n", "TitlePanel", true},
        {"recruitment", "open 101\n", "ZhaoMuPanel", true},
        {"collection", "call panel 160\n", "HeroTuJianPanel", true},
        {"daily tasks", "open 353\n", "RiChangPanel", true},
        {"daily dungeons", "open 180\n", "EverydayFuBenPanel", true},
        {"synthesis", "open 1048\n", "HeroHeChengPanel", true},
        {"equipment overview on hero 2", "hero 2\nwaitfor UIRoot/Center/HeroPanel 10\nwait 1\nclick UIRoot/Center/HeroPanel/bottom/tabs/tabEquip\n",
         "HeroEquipInfoPanel/W/btnLeave", true},
        {"hero screen, a page", "", "HeroPanel", false},
    };
    std::string drive = SandboxClient::DriveFile("main-hub.drive", true);
    const std::string signedIn = "use main-screen\n";
    const std::size_t at = drive.find(signedIn);
    ASSERT_NE(at, std::string::npos);
    drive.resize(at + signedIn.size());
    for (const Case& c : cases) {
        drive += "# " + std::string(c.name) + "\n" + Opened(c);
        if (c.closes) {
            drive += BackCloses(c);
        } else {
            drive += kQuitAskedThenCancelled + "waitfor UIRoot/Center/" + c.panel + " 0.3\n";
        }
    }
    drive += "quit\n";

    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
