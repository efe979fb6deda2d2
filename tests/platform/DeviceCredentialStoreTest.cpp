/*
 * Checks that saved passwords survive a restart, stay out of the log and lie in a file only its
 * owner can read, or in a keyring when one is there. A restart is played by building a second
 * CredentialStore on the same Folders. FakeKeyring stands for the desktop keyring and outlives the
 * stores, so its entries carry over between them. With a failing keyring the password must remain
 * in the file, and a later store moves it once the keyring works.
 */
#include <gtest/gtest.h>

#include "platform/device/CredentialStore.h"
#include "platform/device/Folders.h"
#include "platform/device/SecretKeyring.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace {
// Gives the permission bits without the file type. A missing file gives 0, so a comparison with
// 0600 also proves that the file exists.
unsigned ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
} // namespace

TEST(DeviceCredentialStore, OwnerOnlyFileNothingLoggedAndSurvivesRestart) {
    testsupport::TempDir tmp;
    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
    const auto file = tmp.path() / "data" / std::string(plat::CredentialStore::kFileName);
    // Created before the first store, so that loading, saving and the later reload are all
    // captured.
    testsupport::LogCapture log;
    {
        plat::CredentialStore store(folders);
        // An unknown user gives an empty string, not an empty optional; the latter is kept for a
        // keyring that cannot answer.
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
        // User names are kept out of the log as well as passwords.
        EXPECT_EQ(line.find("alice"), std::string::npos) << line;
    }
}

TEST(DeviceCredentialStore, WideOpenOrDamagedFileIsClosedAndNeverQuoted) {
    testsupport::TempDir tmp;
    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
    const auto file = tmp.path() / "data" / std::string(plat::CredentialStore::kFileName);
    // The unnamed stream is closed at the end of this statement, so the content is on disk before
    // the mode is changed and the store reads it.
    std::ofstream(file) << R"({"alice":"pw1"})";
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(plat::CredentialStore(folders).GetPassword("alice"), "pw1");
    // Merely opening the store and reading from it narrows 0644 to 0600; no password had to be
    // saved first.
    EXPECT_EQ(ModeOf(file), 0600u);

    // The stray word makes the JSON malformed right beside a password. A parser message that
    // quotes the text around the error would carry it into the log.
    std::ofstream(file) << R"({"alice":"pw1" hunter2})";
    testsupport::LogCapture log;
    plat::CredentialStore damaged(folders);
    EXPECT_EQ(damaged.GetPassword("alice"), "");
    ASSERT_FALSE(log.Errors().empty());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    // The damaged file does not block saving: the next write sets it aside as ".bad" and starts a
    // new one.
    EXPECT_TRUE(damaged.SetPassword("alice", "pw2"));
    EXPECT_EQ(ModeOf(file.string() + ".bad"), 0600u);  // the kept copy stays private too
}

namespace {
// The desktop keyring, in memory; each way a real one can fail is a switch.
class FakeKeyring : public plat::SecretKeyring {
public:
    // RefusesStore makes Store fail, GivesBackOther makes Lookup return an altered password, and
    // CannotRead makes Lookup give no answer.
    enum class Fault { None, RefusesStore, GivesBackOther, CannotRead };
    Fault fault = Fault::None;
    std::map<std::pair<std::string, std::string>, std::string> entries;

    // The answer has three forms: an empty optional when the keyring cannot be read, an empty
    // string when there is no such entry, and otherwise the password.
    std::optional<std::string> Lookup(std::string_view scope, std::string_view user) override {
        if (fault == Fault::CannotRead) return std::nullopt;
        const auto it = entries.find({std::string(scope), std::string(user)});
        if (it == entries.end()) return std::string();
        // The stored entry stays correct and only the answer is altered: "pass1234" is read as
        // "pass1234~". Once the fault is cleared, the true value comes back.
        return fault == Fault::GivesBackOther ? it->second + "~" : it->second;
    }
    bool Store(std::string_view scope, std::string_view user, std::string_view password) override {
        if (fault == Fault::RefusesStore) return false;
        entries[{std::string(scope), std::string(user)}] = std::string(password);
        return true;
    }
    // Reports success even when there was nothing to erase, and is not affected by the fault
    // switch.
    bool Remove(std::string_view scope, std::string_view user) override {
        entries.erase({std::string(scope), std::string(user)});
        return true;
    }
};

// A missing file reads as empty text, so a search for a password in it finds nothing.
std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(DeviceCredentialStore, WithAKeyringNoPasswordReachesTheFileOrTheLog) {
    testsupport::TempDir tmp;
    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
    plat::Folders other(tmp.path() / "shipped", tmp.path() / "data2");
    const auto file = tmp.path() / "data" / std::string(plat::CredentialStore::kFileName);
    FakeKeyring keyring;
    // Install sets a pointer shared by the whole process to an object on this test's stack. It has
    // to be reset below before the keyring goes out of scope, or later stores would use a dead
    // object.
    plat::SecretKeyring::Install(&keyring);
    testsupport::LogCapture log;
    {
        plat::CredentialStore store(folders);  // the installed keyring, as the game's callers get it
        EXPECT_TRUE(store.SetPassword("alice", "s3cret-pw"));
        EXPECT_TRUE(store.SetPassword("bob", "hunter2"));
        EXPECT_TRUE(store.SetPassword("bob", ""));
    }
    plat::SecretKeyring::Install(nullptr);
    EXPECT_EQ(FileText(file).find("s3cret"), std::string::npos);
    // Only alice is left, since saving an empty password for bob removed his entry. The check
    // comes first because the next line reads through begin().
    ASSERT_EQ(keyring.entries.size(), 1u);
    EXPECT_EQ(keyring.entries.begin()->second, "s3cret-pw");

    plat::CredentialStore again(folders, &keyring);
    EXPECT_EQ(again.GetPassword("alice"), "s3cret-pw");
    EXPECT_EQ(again.GetPassword("bob"), "");
    // Another data folder on the same keyring has saved passwords of its own.
    plat::CredentialStore elsewhere(other, &keyring);
    // The scope passed to the keyring differs by data folder, so the same user name has a separate
    // entry here.
    EXPECT_EQ(elsewhere.GetPassword("alice"), "");
    EXPECT_TRUE(elsewhere.SetPassword("alice", "other-pw"));
    EXPECT_EQ(again.GetPassword("alice"), "s3cret-pw");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("alice"), std::string::npos) << line;
    }
}

// A file written while no keyring answered moves into one that does, and an entry leaves the
// file only when the keyring gives it back unchanged: whatever the keyring does, it is never lost.
TEST(DeviceCredentialStore, FileEntriesMoveIntoTheKeyringOnlyOnceReadBack) {
    using Fault = FakeKeyring::Fault;
    // leavesFile tells whether the first session with the keyring may take the passwords out of
    // the file. That holds only for a keyring that both stores them and reads them back.
    const struct {
        Fault fault;
        bool leavesFile;
    } cases[] = {{Fault::None, true}, {Fault::RefusesStore, false}, {Fault::GivesBackOther, false},
                 {Fault::CannotRead, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        testsupport::TempDir tmp;
        plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
        const auto file = tmp.path() / "data" / std::string(plat::CredentialStore::kFileName);
        // A null keyring forces the password into the file, which the next line confirms; without
        // that there would be nothing to move.
        ASSERT_TRUE(plat::CredentialStore(folders, nullptr).SetPassword("player1", "pass1234"));
        ASSERT_NE(FileText(file).find("pass1234"), std::string::npos);

        FakeKeyring keyring;
        keyring.fault = c.fault;
        {
            plat::CredentialStore store(folders, &keyring);
            // Holds under every fault, because the copy in the file still answers when the keyring
            // does not.
            EXPECT_EQ(store.GetPassword("player1"), "pass1234");
            // A new password the keyring will not keep goes to the file rather than nowhere.
            EXPECT_TRUE(store.SetPassword("player2", "word5678"));
        }
        EXPECT_EQ(FileText(file).find("pass1234") == std::string::npos, c.leavesFile);
        // With GivesBackOther, "word5678" is stored but read back as "word5678~". The two differ,
        // so the file keeps its copy.
        EXPECT_EQ(FileText(file).find("word5678") == std::string::npos, c.leavesFile);
        keyring.fault = Fault::None;
        plat::CredentialStore later(folders, &keyring);
        EXPECT_EQ(later.GetPassword("player1"), "pass1234");
        EXPECT_EQ(later.GetPassword("player2"), "word5678");
        EXPECT_EQ(FileText(file).find("pass1234"), std::string::npos);  // moved once the keyring works
    }
}

// "The keyring did not answer" is told apart from "nothing saved": a caller that took the one for
// the other would go on without the password the keyring still holds.
TEST(DeviceCredentialStore, AKeyringThatCannotAnswerIsNotANoPasswordAnswer) {
    testsupport::TempDir tmp;
    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "data");
    FakeKeyring keyring;
    plat::CredentialStore store(folders, &keyring);
    ASSERT_TRUE(store.SetPassword("alice", "s3cret-pw"));
    EXPECT_EQ(store.GetPassword("nobody"), "");
    keyring.fault = FakeKeyring::Fault::CannotRead;
    EXPECT_EQ(store.GetPassword("alice"), std::nullopt);
    // Even for a user with nothing saved, the store cannot know that while the keyring is silent,
    // so it must not answer with an empty string.
    EXPECT_EQ(store.GetPassword("nobody"), std::nullopt);
    keyring.fault = FakeKeyring::Fault::None;
    // The same store object recovers, so a failed lookup must not be remembered as the answer.
    EXPECT_EQ(store.GetPassword("alice"), "s3cret-pw");
}
