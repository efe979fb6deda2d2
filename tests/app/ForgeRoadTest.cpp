#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SandboxClient.h"

namespace {

std::string ForgeDrive() { return SandboxClient::DriveFile("forge.drive"); }

// The returning player smelts the sample bag's ticked pieces for the sandbox's new smelting
// value, appraises a helmet on the first card and is told to choose a target before an exchange
// (tests/drives/forge.drive).
TEST(ForgeRoadTest, SmeltingAppraisalAndExchangeAnswerThroughTheSandbox) {
    const std::string drive = ForgeDrive();
    ASSERT_FALSE(drive.empty());
    SandboxClient::Options options;
    options.timeout = std::chrono::milliseconds(120000);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_EQ(road.Log().find("pd 1072"), std::string::npos) << "the sandbox's waiting piece reads without errors";
    EXPECT_EQ(road.Log().find("pd 1007"), std::string::npos);
}

} // namespace
