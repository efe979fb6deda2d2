#include <gtest/gtest.h>

#include "platform/device/CredentialStore.h"
#include "platform/device/Folders.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <fstream>
#include <sys/stat.h>

namespace {
unsigned ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
} // namespace

TEST(DeviceCredentialStore, OwnerOnlyFileNothingLoggedAndSurvivesRestart) {
    testsupport::TempDir tmp;
    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
    const auto file = tmp.path() / "data" / std::string(plat::CredentialStore::kFileName);
    testsupport::LogCapture log;
    {
        plat::CredentialStore store(folders);
        EXPECT_EQ(store.GetPassword("alice"), "");
        EXPECT_TRUE(store.SetPassword("alice", "s3cret-pw"));
        EXPECT_TRUE(store.SetPassword("bob", "hunter2"));
        EXPECT_TRUE(store.SetPassword("bob", ""));  // forgets bob
    }
    EXPECT_EQ(ModeOf(file), 0600u);
    plat::CredentialStore again(folders);
    EXPECT_EQ(again.GetPassword("alice"), "s3cret-pw");
    EXPECT_EQ(again.GetPassword("bob"), "");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("alice"), std::string::npos) << line;
    }
}

TEST(DeviceCredentialStore, WideOpenOrDamagedFileIsClosedAndNeverQuoted) {
    testsupport::TempDir tmp;
    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
    const auto file = tmp.path() / "data" / std::string(plat::CredentialStore::kFileName);
    std::ofstream(file) << R"({"alice":"pw1"})";
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(plat::CredentialStore(folders).GetPassword("alice"), "pw1");
    EXPECT_EQ(ModeOf(file), 0600u);

    std::ofstream(file) << R"({"alice":"pw1" hunter2})";
    testsupport::LogCapture log;
    plat::CredentialStore damaged(folders);
    EXPECT_EQ(damaged.GetPassword("alice"), "");
    ASSERT_FALSE(log.Errors().empty());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_TRUE(damaged.SetPassword("alice", "pw2"));
    EXPECT_EQ(ModeOf(file.string() + ".bad"), 0600u);  // the kept copy stays private too
}
