/*
 * Checks that PreferenceStore keeps string settings across restarts and through interrupted or
 * damaged writes. Building a new store on the same Folders plays the part of a restart. A write
 * goes to a temporary file that is then renamed over the store, so the store file holds either the
 * old content or the new. Tests reach past the class with raw reads and writes to prepare broken
 * files and to see what is left on disk.
 */
#include <gtest/gtest.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/Folders.h"
#include "platform/device/PreferenceStore.h"
#include "platform/text/Utf.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {
// tmp has to stay the first member, because the initializers of folders and file use its path.
struct PreferenceStoreTest : ::testing::Test {
    testsupport::TempDir tmp;
    plat::Folders folders{tmp.path() / "shipped", tmp.path() / "data"};
    std::filesystem::path file = tmp.path() / "data" / std::string(plat::PreferenceStore::kFileName);

    void WriteRaw(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
    // A missing file and an empty one both read as "", so this helper cannot tell them apart.
    std::string ReadRaw(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
} // namespace

TEST_F(PreferenceStoreTest, MissingKeyIsEmptyAndValuesSurviveARestart) {
    {
        plat::PreferenceStore prefs(folders);
        EXPECT_EQ(prefs.Get("backgroundMusic"), "");
        EXPECT_TRUE(prefs.Set("backgroundMusic", "3"));
        EXPECT_TRUE(prefs.Set("1001nowBattleSpeed", "2"));
        EXPECT_TRUE(prefs.Set("myServer1", "[{\"name\":\"\xE6\x96\xB0\xE8\xA7\x92\xE8\x89\xB2\"}]"));
        // 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, the bytes EF BF BD, already in
        // memory, so the value does not change at the next start.
        EXPECT_TRUE(prefs.Set("bad", "a\xFF"));
        EXPECT_TRUE(prefs.Set("1001nowBattleSpeed", ""));  // empty is the same as never written
        EXPECT_EQ(prefs.Get("bad"), "a\xEF\xBF\xBD");
    }
    plat::PreferenceStore again(folders);
    EXPECT_EQ(again.Get("backgroundMusic"), "3");
    EXPECT_EQ(again.Get("1001nowBattleSpeed"), "");
    EXPECT_EQ(again.Get("myServer1"), "[{\"name\":\"\xE6\x96\xB0\xE8\xA7\x92\xE8\x89\xB2\"}]");
    EXPECT_EQ(again.Get("bad"), "a\xEF\xBF\xBD");  // same after reload as before it
}

// A key is kept UTF-8 cleaned; reading by the same raw bytes must find it, before and after a
// restart, and a store already written under the cleaned key must still answer the raw one.
TEST_F(PreferenceStoreTest, KeyThatIsNotUtf8ReadsBackWhatWasStoredUnderIt) {
    // Each key breaks UTF-8 in its own way: a lone lead byte, an impossible byte, an overlong NUL,
    // a surrogate, and a four-byte character cut to three. The b is written as \x62 because \xFFb
    // would be read as a single escape.
    const char* keys[] = {"\xEC", "a\xFF\x62", "k\xC0\x80", "s\xED\xA0\x80", "e\xF0\x9F\x98"};
    {
        plat::PreferenceStore prefs(folders);
        for (const char* key : keys) {
            EXPECT_TRUE(prefs.Set(key, std::string("v:") + key));
            // The value contains the key's raw bytes, so it comes back cleaned as well.
            EXPECT_EQ(prefs.Get(key), plat::Utf::Sanitize(std::string("v:") + key)) << key;
        }
        ASSERT_TRUE(prefs.Set("\xEC", ""));  // an empty value removes it by the same key
        EXPECT_EQ(prefs.Get("\xEC"), "");
    }
    plat::PreferenceStore again(folders);
    EXPECT_EQ(again.Get("a\xFF" "b"), "v:a\xEF\xBF\xBD" "b");
    EXPECT_EQ(again.Get("e\xF0\x9F\x98"), plat::Utf::Sanitize("v:e\xF0\x9F\x98"));
    EXPECT_EQ(again.Get("\xEC"), "");

    WriteRaw(file, R"({"\ufffd":"kept"})");
    plat::PreferenceStore stored(folders);
    // The raw byte is cleaned to U+FFFD before the lookup, so it finds the same entry as the three
    // bytes of that character do. Keys that clean to the same text therefore share one entry.
    EXPECT_EQ(stored.Get("\xEC"), "kept");
    EXPECT_EQ(stored.Get("\xEF\xBF\xBD"), "kept");
}

TEST_F(PreferenceStoreTest, WriteInterruptedBeforeRenameLeavesTheOldStoreIntact) {
    {
        plat::PreferenceStore prefs(folders);
        ASSERT_TRUE(prefs.Set("lastVersion", "v1"));
        // The hook returns true to stop the write after the temporary file exists but before the
        // rename, as a crash at that moment would.
        prefs.SetInterruptBeforeRename([] { return true; });
        testsupport::LogCapture log;
        // A false result means only that the value did not reach the disk; in memory it has
        // changed.
        EXPECT_FALSE(prefs.Set("lastVersion", "v2"));
        EXPECT_EQ(prefs.Get("lastVersion"), "v2");  // the session goes on with the new value
        EXPECT_TRUE(std::filesystem::exists(plat::AtomicFile::TempPathFor(file)));
    }
    {
        plat::PreferenceStore afterCrash(folders);
        EXPECT_FALSE(std::filesystem::exists(plat::AtomicFile::TempPathFor(file))) << "the next start removes it";
        EXPECT_EQ(afterCrash.Get("lastVersion"), "v1");
        // This store has no hook and writes its whole content. The value must still be v1
        // afterwards, so nothing of the interrupted v2 may have been taken in.
        EXPECT_TRUE(afterCrash.Set("maxVersion", "v9"));
    }
    EXPECT_FALSE(std::filesystem::exists(plat::AtomicFile::TempPathFor(file)));
    plat::PreferenceStore later(folders);
    EXPECT_EQ(later.Get("lastVersion"), "v1");
    EXPECT_EQ(later.Get("maxVersion"), "v9");
}

// A temp file found at start is a write that never landed, whatever it holds: it is removed at
// once and none of it reaches the store, on this start or a later one.
TEST_F(PreferenceStoreTest, StaleTempFileAtStartIsRemovedAndNeverRead) {
    const std::filesystem::path temp = plat::AtomicFile::TempPathFor(file);
    struct Case {
        const char* store; // nullptr: no store file
        const char* temp;
        const char* lastVersion;
    };
    // The temporary file is tried as complete JSON, cut off and empty, and once with no store
    // beside it. Even the complete one is not used, so without a store lastVersion is empty.
    for (const Case& c : {Case{"{\"lastVersion\":\"v1\"}", "{\"lastVersion\":\"v2\",\"evil\":\"x\"}", "v1"},
                          Case{nullptr, "{\"lastVersion\":\"v2\",\"evil\":\"x\"}", ""},
                          Case{"{\"lastVersion\":\"v1\"}", "{\"lastVer", "v1"},
                          Case{"{\"lastVersion\":\"v1\"}", "", "v1"}}) {
        // The Set at the end of the previous round has written a store, which would spoil the case
        // that needs none.
        std::filesystem::remove(file);
        if (c.store) WriteRaw(file, c.store);
        WriteRaw(temp, c.temp);
        {
            testsupport::LogCapture log;
            plat::PreferenceStore prefs(folders);
            EXPECT_FALSE(std::filesystem::exists(temp)) << c.temp;
            EXPECT_TRUE(log.Errors().empty()) << c.temp;
            EXPECT_EQ(prefs.Get("lastVersion"), c.lastVersion) << c.temp;
            EXPECT_EQ(prefs.Get("evil"), "") << c.temp;
            // Saving writes the store out again; had anything from the temporary file been picked
            // up, the next start would find it there.
            EXPECT_TRUE(prefs.Set("k", "v"));
        }
        plat::PreferenceStore later(folders);
        EXPECT_EQ(later.Get("lastVersion"), c.lastVersion) << c.temp;
        EXPECT_EQ(later.Get("evil"), "") << c.temp;
        EXPECT_EQ(later.Get("k"), "v") << c.temp;
    }
}

TEST_F(PreferenceStoreTest, MalformedStoreIsLoggedStartsEmptyAndIsKeptAsideOnTheNextWrite) {
    // The cases are JSON cut off before its closing brace, an array in place of an object, a
    // number where a string belongs, and no bytes at all. An empty file is an error, although a
    // missing one is not.
    for (const std::string bad : {"{\"lastVersion\":\"v1\"", "[1,2]", "{\"a\":5}", ""}) {
        // With no earlier copy in the way, each round's bad file gets the plain ".bad" name.
        std::filesystem::remove(file.string() + ".bad");
        WriteRaw(file, bad);
        testsupport::LogCapture log;
        plat::PreferenceStore prefs(folders);
        // ASSERT, because the next line reads the first error and would run past the end of an
        // empty list.
        ASSERT_EQ(log.Errors().size(), 1u) << bad;
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(prefs.Get("lastVersion"), "");
        EXPECT_EQ(ReadRaw(file), bad) << "loading alone must not touch the bad file";

        // The first write moves the bad file aside before a new store takes its place, so its
        // content can still be recovered by hand.
        EXPECT_TRUE(prefs.Set("k", "v"));
        EXPECT_EQ(ReadRaw(file.string() + ".bad"), bad);
        EXPECT_EQ(plat::PreferenceStore(folders).Get("k"), "v");
    }
    // A second incident keeps the first kept copy too.
    WriteRaw(file, "garbage");
    plat::PreferenceStore prefs(folders);
    EXPECT_TRUE(prefs.Set("k", "w"));
    // The last round of the loop left a ".bad" file, so this copy gets a number instead of
    // replacing it.
    EXPECT_EQ(ReadRaw(file.string() + ".bad.1"), "garbage");
    // That last round's bad text was the empty string, which is what the first copy still holds.
    EXPECT_EQ(ReadRaw(file.string() + ".bad"), "");
}
