// A screen whose widgets reach past 720 x 1280 fails the road run that drew it, by its name.
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <fstream>

#include "SandboxClient.h"
#include "support/TestGame.h"

namespace {

// Doubles one template's width in a temporary copy of the resources, points the client at that
// copy, and expects the run that opens the screen to raise exactly one nonfatal failure naming the
// widget.
TEST(ShrunkScreenProof, AnOversizedTemplateFailsTheRunNamingIt) {
    testsupport::TempDir shipped;
    std::filesystem::copy(CLIENT_SOURCE_DIR "/res", shipped.path(), std::filesystem::copy_options::recursive);
    const auto file = shipped.path() / "UI/PublicPanel/GetRewardLightPanel.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string from = "\"width\": 720,\n      \"height\": 300";
    // Matches line break and indentation too; without a match, replace would throw on npos.
    ASSERT_NE(text.find(from), std::string::npos);
    // 720 / 1440 gives the 0.50 in the expected message.
    text.replace(text.find(from), from.size(), "\"width\": 1440,\n      \"height\": 300");
    // The unnamed stream closes with this statement, so the file is complete before the client
    // starts.
    std::ofstream(file, std::ios::binary) << text;

    SandboxClient::Options options;
    options.clientArgs = {"--scene", "preview", "--shipped", shipped.path().string()};
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    ProcessResult r;
    EXPECT_NONFATAL_FAILURE(r = road.Run("open 2008\nframes 3\nquit\n"),
                            "UIRoot/Center/GetRewardLightPanel reaches 1440 x 300, drawn at 0.50");
    // The failure is raised inside Run, while the client itself still exits with 0.
    EXPECT_EQ(r.exitCode, 0) << r.output << road.Log();
}

} // namespace
