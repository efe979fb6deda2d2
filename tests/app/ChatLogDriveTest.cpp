#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SandboxClient.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ChatLogs(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with("chatlog")) out.push_back(e.path());
    return out;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// The big chat's save button with the log switched on and the chat input empty: the world lines
// that arrived since the chat first showed (the player's own echo, the line the big chat's
// friend request brings), oldest first, written onto the desktop; the second tap finds the log
// emptied by the first and writes a file of one line end.
TEST(ChatLogDriveTest, SaveButtonWritesTheWorldLinesOntoTheDesktop) {
    testsupport::TempDir desktop;
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.settings["chatLog"] = true;
    options.env["XDG_DESKTOP_DIR"] = desktop.path().string();
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("chat-log.drive", true));
    auto files = ChatLogs(desktop.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    for (const fs::path& f : files) EXPECT_TRUE(std::regex_match(f.filename().string(), std::regex("chatlog[0-9]{13}\\.txt"))) << f;
    // Arrival in UTC+8, no leading zeros: the stamp is matched, the rest compared.
    const std::regex stamp("[0-9]{4}年[1-9][0-9]?月[1-9][0-9]?日([1-9]?[0-9]:){2}[1-9]?[0-9]  ");
    const std::string text = Read(files[0]);
    EXPECT_EQ(std::regex_replace(text, stamp, "@"), "@沙盒勇者(10001):你好\r\n@老兵(20003):有人一起挑战首领吗\r\n\r\n") << text;
    EXPECT_EQ(Read(files[1]), "\r\n");
    EXPECT_TRUE(ChatLogs(road.File("data")).empty()) << "the desktop exists: nothing goes into the data folder";
}
