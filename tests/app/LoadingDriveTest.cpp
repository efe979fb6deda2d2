#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "ClientProcess.h"
#include "sandbox/Sandbox.h"
#include "support/TestGame.h"

namespace {
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The default login; the end of the start-up data comes 12 s after the link, whatever the client
// asked, so the drive file sees the full bar waiting. The network keeps real time, so the client
// does too (no fast clock): the loading takes about 5 s of it.
const char* kScript = R"json({ "rules": [
  { "on": "connect", "do": [ { "wait": 12 }, { "send": { "pd": 1139 } } ] },
  { "on": 0, "do": [
    { "send": { "pd": 1006, "a": "$now", "b": "$key" } },
    { "send": { "pd": 1000, "a": true, "roleName": "sandbox" } } ] },
  { "on": 2, "do": [] } ] })json";
} // namespace

TEST(LoadingDrive, TheBarReaches100AndTheMainSceneFollowsTheEndOfTheStartData) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "content");
    sandbox::SandboxConfig config;
    config.root = (dir.path() / "content").string();
    config.gameScript = kScript;
    sandbox::Sandbox sb(config);
    std::string error;
    ASSERT_TRUE(sb.Start(&error)) << error;

    nlohmann::json settings = nlohmann::json::parse(ReadAll(std::filesystem::path(CLIENT_SOURCE_DIR) / "res/settings.json"));
    settings["cdnUrl"] = sb.ContentUrl();
    std::ofstream(dir.path() / "settings.json") << settings.dump();

    const auto file = [&](const char* name) { return (dir.path() / name).string(); };
    const ProcessResult r = RunProcess(
        CLIENT_BINARY_DIR "/app/client",
        {"--headless", "--scene", "PreLoadScene", "--link", "127.0.0.1:" + std::to_string(sb.GamePort()),
         "--settings", file("settings.json"), "--drive", CLIENT_SOURCE_DIR "/tests/app/drives/LoadingToMainScene.txt",
         "--data", file("data"), "--log", file("client.log")},
        {{"SDL_AUDIODRIVER", "dummy"}}, file("output.txt"), std::chrono::seconds(60));
    const std::string log = ReadAll(file("client.log"));
    EXPECT_EQ(r.exitCode, 0) << log;
    EXPECT_NE(log.find("client: scene PreLoadScene loaded"), std::string::npos);
    const size_t main = log.find("client: scene MainScene loaded");
    EXPECT_NE(main, std::string::npos) << log;

    int worldLogins = 0;
    for (const std::string& line : sb.GameRequests())
        if (nlohmann::json::parse(line)["request"].value("pktId", 99) == 2) ++worldLogins;
    EXPECT_EQ(worldLogins, 1);
}
