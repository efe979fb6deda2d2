#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "SandboxClient.h"

// Quitting while the own home is open: the home saves its read list at the quit step and again
// when the world goes; both saves reach the stored preferences.
TEST(QuitDriveTest, HomeReadListIsStoredAtQuit) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "home";
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    // The run itself fails on every save that finds no store.
    const ProcessResult r = road.Run(SandboxClient::DriveFile("home-quit.drive", true));
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    std::ifstream in(road.File("data/preferences.json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json stored = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << text.str();
    // The key is the server id, the login name and "jiayuanReadLog"; its value the times of the
    // diary entries told, here the one item a visitor left.
    const std::string suffix = "player1jiayuanReadLog";
    std::string readLog;
    for (const auto& [key, value] : stored.items())
        if (key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
            readLog = value.get<std::string>();
    const nlohmann::json times = nlohmann::json::parse(readLog, nullptr, false);
    ASSERT_TRUE(times.is_array()) << text.str();
    ASSERT_EQ(times.size(), 1u) << readLog;
    EXPECT_GT(times[0].get<int64_t>(), 0) << readLog;
}
