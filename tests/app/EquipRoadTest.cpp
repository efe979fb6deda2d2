#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

namespace {

std::string DriveFile(const std::string& name) { return SandboxClient::DriveFile(name); }

// The returning player with the sample world's bag and wardrobe reaches the main screen and the
// set pop-up opens on the sample six-piece set with its "件" rows (tests/drives/taozhuang.drive).
TEST(EquipRoadTest, TheSetPopUpOpensOnTheSampleSetAfterTheMainRoad) {
    const std::string drive = DriveFile("taozhuang.drive");
    ASSERT_FALSE(drive.empty());
    SandboxClient::Options options;
    options.timeout = std::chrono::milliseconds(120000);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_EQ(road.Log().find("pd 1007"), std::string::npos) << "the sample bag reads without errors";
    EXPECT_EQ(road.Log().find("pd 1087"), std::string::npos);
}

// The detail panel strengthens a sample bag piece once against the sandbox and refining opens
// on the sample orange piece (tests/drives/equip-panels.drive).
TEST(EquipRoadTest, TheDetailPanelStrengthensASamplePieceAndRefiningOpens) {
    const std::string drive = DriveFile("equip-panels.drive");
    ASSERT_FALSE(drive.empty());
    SandboxClient::Options options;
    options.timeout = std::chrono::milliseconds(120000);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace

#include "app/DriveScript.h"
#include "platform/runtime/Runtime.h"

namespace {

TEST(DriveCallTest, RunsTheNamedHostActionWithTheRestOfTheLine) {
    std::vector<std::string> got;
    DriveScript::Calls()["record"] = [&](const std::string& args) {
        got.push_back(args);
        return args != "no";
    };
    struct Case {
        const char* drive;
        int exitCode;
    } cases[] = {
        {"call record 4 3 4\nquit\n", 0},
        {"call record no\nquit\n", 1},
        {"call missing 1\nquit\n", 1},
    };
    for (const Case& c : cases) {
        plat::Runtime rt;
        DriveScript::Host host;
        host.runtime = &rt;
        host.frame = [&] { rt.Frame(1.0 / 60); };
        std::string error;
        auto script = DriveScript::Parse(c.drive, "drive.txt", error);
        ASSERT_TRUE(script) << error;
        EXPECT_EQ(script->Run(host).exitCode, c.exitCode) << c.drive;
    }
    EXPECT_EQ(got, (std::vector<std::string>{"4 3 4", "no"}));
    std::string error;
    EXPECT_FALSE(DriveScript::Parse("call\n", "f", error));
    EXPECT_NE(error.find("call needs an action name"), std::string::npos) << error;
    DriveScript::Calls().erase("record");
}

} // namespace
