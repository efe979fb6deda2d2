/*
 * Checks file access through Folders, which takes relative names and resolves them under a
 * writable data folder or a shipped one. Names that lead outside, or to the data folder itself
 * where a file or subfolder is needed, are refused before anything is touched. The rest covers
 * whole-file writes, reading lines, deleting, and the rules for splitting text into lines.
 */
#include <gtest/gtest.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/Folders.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <fstream>
#include <string>
#include <vector>

using plat::Folders;

namespace {
// The order of the members matters: tmp is built first because the initializer of folders uses its
// path, and it is destroyed last.
struct FoldersTest : ::testing::Test {
    testsupport::TempDir tmp;
    Folders folders{tmp.path() / "shipped", tmp.path() / "data"};
};
} // namespace

TEST_F(FoldersTest, PathsOutsideTheFoldersAreRefusedAndLogged) {
    const std::string outside = (tmp.path() / "outside.txt").string();
    // "a/.." would end in the data folder itself and is refused all the same. The explicit length
    // keeps the NUL in the last name, which a C file call would cut to "a".
    const std::vector<std::string> refused = {"../outside.txt", "a/../../outside.txt", "a/..", outside,
                                              "/etc/passwd", std::string("a\0b", 3)};
    for (const auto& bad : refused) {
        testsupport::LogCapture log;
        EXPECT_FALSE(folders.Resolve(bad)) << bad;
        EXPECT_FALSE(folders.WriteFile(bad, "x")) << bad;
        EXPECT_FALSE(folders.ReadFile(bad, Folders::Root::Shipped)) << bad;
        EXPECT_FALSE(folders.DeleteFolder(bad)) << bad;
        EXPECT_FALSE(log.Errors().empty()) << bad;
    }
    // The writes above aimed at this very file, by relative and by absolute path; none may have
    // got through.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "outside.txt"));

    testsupport::LogCapture log;
    // An empty name and "./" both mean the data folder, so obeying them would delete everything
    // the game has saved.
    EXPECT_FALSE(folders.DeleteFolder(""));  // never the data folder itself
    EXPECT_FALSE(folders.DeleteFolder("./"));
    EXPECT_FALSE(folders.WriteFile(".", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folders.DataFolder()));

    const auto inside = folders.Resolve("sub//musicConfig");  // the game joins with "//"
    ASSERT_TRUE(inside);
    EXPECT_EQ(*inside, tmp.path() / "data" / "sub" / "musicConfig");
}

TEST_F(FoldersTest, WholeFilesLinesAndFolders) {
    EXPECT_TRUE(folders.WriteFile("musicConfig", "close\r\nopen\r\n"));
    // The line end after "open" closes that line and does not start a third, empty one.
    EXPECT_EQ(folders.ReadLines("musicConfig"), (std::vector<std::string>{"close", "open"}));
    EXPECT_TRUE(folders.WriteFile("musicConfig", "open\n"));  // replaces, not appends
    EXPECT_EQ(*folders.ReadFile("musicConfig"), "open\n");
    // Writing goes through a temporary file, which must be gone after success.
    EXPECT_FALSE(std::filesystem::exists(plat::AtomicFile::TempPathFor(tmp.path() / "data" / "musicConfig")));

    EXPECT_FALSE(folders.Exists("none"));
    EXPECT_FALSE(folders.ReadFile("none"));
    EXPECT_TRUE(folders.ReadLines("none").empty());
    EXPECT_TRUE(folders.DeleteFile("none"));  // missing is no error
    EXPECT_TRUE(folders.DeleteFile("musicConfig"));
    EXPECT_FALSE(folders.Exists("musicConfig"));

    EXPECT_TRUE(folders.WriteFile("AssetBundle/ui/a.ab", "zip"));  // parents are made
    EXPECT_TRUE(folders.Exists("AssetBundle/ui"));
    EXPECT_TRUE(folders.DeleteFolder("AssetBundle"));
    EXPECT_FALSE(folders.Exists("AssetBundle"));
    EXPECT_TRUE(folders.CreateFolder("a/b"));
    EXPECT_TRUE(folders.Exists("a/b"));
    EXPECT_FALSE(folders.ReadFile("a/b"));  // a folder is not a file

    // An ofstream makes no folders, so the shipped one is created before a file is put there.
    std::filesystem::create_directories(tmp.path() / "shipped");
    std::ofstream(tmp.path() / "shipped" / "version.txt") << "v1\r\n";
    EXPECT_EQ(folders.ReadLines("version.txt", Folders::Root::Shipped), (std::vector<std::string>{"v1"}));
    EXPECT_FALSE(folders.Exists("version.txt"));  // the data folder is another place
}

// CR LF counts as one line end, while a lone CR or LF is one by itself. In "a\r\r\nb" the first CR
// ends "a" and the following CR LF ends an empty line, giving "a", "", "b".
TEST(Folders, SplitLinesAtCrLfLfOrCr) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Folders::SplitLines(c.text), c.lines) << c.text;
}
