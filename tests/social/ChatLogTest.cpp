/*
 * Checks the chat log, which collects world messages and writes them to a text file when it is
 * full, when Save is called or when the save button is pressed. The fixture turns the setting on,
 * installs its own folders and fixes the server clock before SetUp creates the strip and fetches
 * the collector. File names come from that clock, so whether a frame passes between two steps
 * decides whether they share a name. The last tests cover the folder helper alone and the chat
 * with the setting off.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChatFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "platform/runtime/GameObject.h"
#include "social/chat/ChatLog.h"
#include "social/chat/ChatPanel.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMarch1 = 1709255103000; // 2024-03-01 09:05:03 UTC+8

// The log switched on, with its own data folder and desktop (made where a test wants one).
class ChatLogTest : public ChatTest {
protected:
    ChatLogTest() : own(temp.path() / "shipped", temp.path() / "data") {
        GameSettings::Instance().Set(ChatLog::kSetting, "true");
        localStorage::Install(&own);
        Now(kMarch1);
    }
    // The setting and the installed folders are shared by the whole process. They must be put back
    // here because own is destroyed right after this body, and later tests expect the log to be
    // off.
    ~ChatLogTest() override {
        GameSettings::Instance().Set(ChatLog::kSetting, "false");
        localStorage::Install(&folders());
    }
    void SetUp() override {
        chat = Strip();
        ASSERT_TRUE(chat);
        chatLog = game().gameObject()->GetComponent<ChatLog>();
        ASSERT_TRUE(chatLog);
    }
    // A world message straight to the collector, without a frame: the server clock stands still.
    void Add(const std::string& name, const std::string& text, const nlohmann::json& extra = nlohmann::json::object()) {
        const nlohmann::json m = Msg(name, text, 1, extra);
        // The event carries a pointer to the local m, which is valid only until this call returns.
        chatLog->UpdateChat(EventParam(&m));
    }
    // The name follows the server clock, so it matches a saved file only if no frame has passed
    // since the save.
    std::string NowName() { return ChatLog::FileName(game().dataPool->GetServerTime()); }
    // Tests that skip this have no desktop, and their saves land in the data folder.
    void Desktop() {
        fs::create_directories(temp.path() / "Desktop");
        own.SetDesktopFolder(temp.path() / "Desktop");
    }
    static std::vector<fs::path> Files(const fs::path& folder) {
        std::vector<fs::path> out;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().filename().string().starts_with("chatlog")) out.push_back(e.path());
        return out;
    }
    static std::string Read(const fs::path& file) {
        // Binary mode keeps "\r\n" as written, so the checks see the true line ends.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // temp must be declared before own. Members are built in this order and own takes its paths
    // from temp; on the way out own goes first.
    testsupport::TempDir temp;
    plat::Folders own;
    ChatLog* chatLog = nullptr;
    ChatPanel* chat = nullptr;
};

TEST_F(ChatLogTest, The501stWorldMessageWritesTheFileAndEmptiesTheLog) {
    Desktop();
    Add("Bob", "hi", {{"i", "12"}});
    // Channels 2 and 3 are not collected, so only Bob's line is in the log.
    Receive(Msg("Ann", "private", 2));
    Receive(Msg("Cid", "squad", 3));
    ASSERT_EQ(chatLog->world.size(), 1u);
    // Hours, minutes and seconds are not padded with zeros, and the text closes with one empty
    // line.
    EXPECT_EQ(chatLog->GetChatString(), "2024年3月1日9:5:3  Bob(12):hi\r\n\r\n");
    // With the "hi" above, these bring the log to exactly 500 messages, which does not yet write a
    // file. The next one does.
    for (int i = 2; i <= 500; ++i) Receive(Msg("Bob", std::to_string(i)));
    EXPECT_TRUE(Files(temp.path() / "Desktop").empty());
    Receive(Msg("Bob", "last"));
    const auto files = Files(temp.path() / "Desktop");
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // These are the first eight digits of the clock's 1709255103000. The later digits depend on
    // how far the clock has moved by the time of the save.
    EXPECT_TRUE(name.starts_with("chatlog17092551") && name.ends_with(".txt")) << name;
    const std::string text = Read(files[0]);
    // 501 message lines and the closing empty line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 502);
    EXPECT_TRUE(text.ends_with("Bob(r-Bob):last\r\n\r\n"));
    EXPECT_TRUE(chatLog->world.empty());
    EXPECT_TRUE(chatLog->time.empty());
}

TEST_F(ChatLogTest, ASaveGoesToATypedFolderElseToTheDesktop) {
    Desktop();
    const fs::path mine = temp.path() / "mine";
    fs::create_directories(mine);
    // A regular file where a folder is expected, to show that such a path falls back to the
    // desktop.
    std::ofstream(temp.path() / "a-file") << "x";
    struct Case {
        std::string typed;
        fs::path into;
    };
    const Case cases[] = {{mine.string(), mine},
                          {"", temp.path() / "Desktop"},
                          {(temp.path() / "a-file").string(), temp.path() / "Desktop"},
                          {(temp.path() / "missing").string(), temp.path() / "Desktop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The frame moves the clock, so each case gets a file name of its own. Without it, a file
        // left on the desktop by an earlier case could satisfy the check.
        Frame();
        Add("Bob", "hi");
        chatLog->Save(c.typed);
        EXPECT_TRUE(fs::exists(c.into / NowName()));
        EXPECT_TRUE(chatLog->world.empty());
    }
    // A typed folder that does not exist is not created either.
    EXPECT_FALSE(fs::exists(temp.path() / "missing"));
}

TEST_F(ChatLogTest, WithoutADesktopTheButtonSavesIntoTheDataFolder) {
    plat::GameObject* button = chat->gameObject()->Find("top/topPoint/btnSaveChatLog");
    ASSERT_TRUE(button && button->activeSelf());
    Click(button);
    const auto files = Files(temp.path() / "data");
    ASSERT_EQ(files.size(), 1u);
    // Saving an empty log still writes a file, holding just the closing empty line.
    EXPECT_EQ(Read(files[0]), "\r\n");
}

TEST_F(ChatLogTest, TheSaveButtonTakesTheTapOverAFullList) {
    chat->gameObject()->SetLayerRecursively(20); // the UI layer, as the screen holding a strip has
    for (int i = 0; i < 12; ++i) Receive(Msg("Bob", "line " + std::to_string(i)));
    Frame();
    const plat::GameObject* button = chat->gameObject()->Find("top/topPoint/btnSaveChatLog");
    ASSERT_TRUE(button);
    std::string path = button->name();
    // The driver is given the full path, so the names are joined from the button up to the root.
    for (const plat::GameObject* go = button->parent(); go; go = go->parent()) path = go->name() + "/" + path;
    EXPECT_TRUE(driver.Tap(path)) << driver.lastError();
    const auto files = Files(temp.path() / "data");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Read(files[0]).find("Bob(r-Bob):line 11\r\n"), std::string::npos);
}

TEST_F(ChatLogTest, OneMessageIsOneLine) {
    Desktop();
    Add("Bo\rb", "a\rb\tc\x01", {{"i", "1\n2"}});
    chatLog->Save("");
    // Each control character becomes one space, the "\x01" at the end included, so a name, id or
    // text cannot start a line of its own.
    EXPECT_EQ(Read(temp.path() / "Desktop" / NowName()), "2024年3月1日9:5:3  Bo b(1 2):a b c \r\n\r\n");
}

TEST_F(ChatLogTest, TwoSavesInOneMillisecondLeaveTheLastFile) {
    Desktop();
    Add("Bob", "first");
    chatLog->Save("");
    // No frame passes between the saves, so both use the same name. The second replaces the file
    // rather than adding to it.
    Add("Bob", "second");
    chatLog->Save("");
    const auto files = Files(temp.path() / "Desktop");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Read(files[0]).find("second"), std::string::npos);
    EXPECT_EQ(Read(files[0]).find("first"), std::string::npos);
}

TEST_F(ChatLogTest, AFailedWriteIsLoggedAndStillEmptiesTheLog) {
    Desktop();
    // A folder with the log file's name makes the write fail, and the entry inside keeps it from
    // being an empty folder that could simply be replaced.
    fs::create_directories(temp.path() / "Desktop" / NowName() / "blocker");
    Add("Bob", "hi");
    chatLog->Save("");
    EXPECT_TRUE(chatLog->world.empty());
    EXPECT_FALSE(log.Errors().empty());
}

TEST(ChatLogFolders, OnlyABareFileNameIsWrittenIntoAnExistingFolder) {
    testsupport::TempDir temp;
    EXPECT_TRUE(plat::Folders::WriteFileIn(temp.path(), "ok.txt", "x"));
    for (const char* bad : {"", ".", "..", "../up.txt", "a/b.txt"}) EXPECT_FALSE(plat::Folders::WriteFileIn(temp.path(), bad, "x")) << bad;
    EXPECT_FALSE(plat::Folders::WriteFileIn(temp.path() / "missing", "ok.txt", "x"));
    // The parent is where "../up.txt" would have ended up.
    EXPECT_FALSE(fs::exists(temp.path().parent_path() / "up.txt"));
}

using ChatLogOff = ChatTest;

TEST_F(ChatLogOff, NeitherCollectorNorSaveButtonExist) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    EXPECT_EQ(game().gameObject()->GetComponent<ChatLog>(), nullptr);
    plat::GameObject* button = chat->gameObject()->Find("top/topPoint/btnSaveChatLog");
    ASSERT_TRUE(button);
    // The button is part of the strip either way; with the setting off it is only inactive.
    EXPECT_FALSE(button->activeSelf());
}

} // namespace
