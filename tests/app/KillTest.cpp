#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SandboxClient.h"

// Kills of the client (SIGKILL, as a phone ends an app) at random moments of a fresh hot update,
// each followed by a start on the same data folder. After every kill each bundle file in the
// data folder holds the bytes the content server serves, and once the installed version is the
// newest every listed bundle is there; the last start completes the update and reaches the
// notices. KILLTEST_KILLS sets the number of kills (3 by default; ./x killtest asks for 50) and
// KILLTEST_SEED the moments.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text + "\n") {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return out;
}

// What the content server offers: its version table's lists and the bundles they name.
struct Content {
    fs::path bundles; // the served bundle folder
    std::set<std::string> listed;
    std::string newest; // the newest version's name
};

Content ServedContent() {
    Content c;
    fs::path folder;
    for (const auto& e : fs::recursive_directory_iterator(CLIENT_BINARY_DIR "/sandbox-content"))
        if (e.path().filename() == "versiontable.txt") folder = e.path().parent_path();
    if (folder.empty()) return c;
    c.bundles = folder / "VersionBundle";
    for (const std::string& list : Lines(ReadAll(folder / "versiontable.txt"))) {
        if (list.find('.') == std::string::npos || list.front() == '.') continue;
        c.newest = list.substr(0, list.find('.'));
        for (const std::string& path : Lines(ReadAll(folder / list)))
            if (path.size() > 1) c.listed.insert(path);
    }
    return c;
}

// Bundle files (not the temp files of unfinished writes) written at or after `since`.
size_t WrittenSince(const fs::path& folder, fs::file_time_type since) {
    size_t n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code e;
        if (it->is_regular_file(e) && it->path().extension() != ".tmp" && it->last_write_time(e) >= since && !e) ++n;
    }
    return n;
}

// Every bundle file of the data folder that a start would read and that is not the served one.
std::vector<std::string> Damaged(const fs::path& folder, const Content& c) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() == ".tmp") continue;
        const std::string rel = e.path().lexically_relative(folder).generic_string();
        if (!c.listed.count(rel)) out.push_back(rel + " (not served)");
        else if (ReadAll(e.path()) != ReadAll(c.bundles / rel)) out.push_back(rel + " (not whole)");
    }
    return out;
}

std::vector<std::string> Missing(const fs::path& folder, const Content& c) {
    std::vector<std::string> out;
    for (const std::string& rel : c.listed)
        if (!fs::exists(folder / rel)) out.push_back(rel);
    return out;
}

std::string Pref(const fs::path& data, const std::string& key) {
    const json store = json::parse(ReadAll(data / "preferences.json"), nullptr, false);
    return store.is_object() ? store.value(key, "") : "";
}

// From the start screen to the notices that follow the update; the privacy rules only until
// they were agreed to.
std::string Drive(const fs::path& data) {
    std::string drive;
    if (Pref(data, "privateRule").empty())
        drive = "waitfor UIRoot/Center/PrivateRulePanel/Window/btnAgree 20\n"
                "wait 1\n"
                "click UIRoot/Center/PrivateRulePanel/Window/btnAgree\n";
    return drive + "waitfor UIRoot/Center/SystemGongGaoPanel/Window/btnClose 120\nquit\n";
}

} // namespace

TEST(KillTest, KilledUpdatesLeaveNoBundleDamagedAndTheNextStartCompletesThem) {
    const int kills = EnvInt("KILLTEST_KILLS", 3);
    const unsigned seed = static_cast<unsigned>(EnvInt("KILLTEST_SEED", 7));
    SCOPED_TRACE("KILLTEST_KILLS=" + std::to_string(kills) + " KILLTEST_SEED=" + std::to_string(seed));
    const Content content = ServedContent();
    ASSERT_FALSE(content.listed.empty()) << "no version table in " CLIENT_BINARY_DIR "/sandbox-content";

    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(180);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const fs::path data = road.File("data"), bundles = data / "AssetBundle";

    std::mt19937 rng(seed);
    // Up to all of them written: a kill then lands in the sync and the records that end the update.
    std::uniform_int_distribution<size_t> moment(0, content.listed.size());
    std::uniform_int_distribution<int> jitter(0, 3);
    for (int k = 1; k <= kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const size_t after = moment(rng);
        const auto since = fs::file_time_type::clock::now();
        ASSERT_TRUE(road.Launch(Drive(data))) << road.error();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!road.ClientEnded() && WrittenSince(bundles, since) < after && std::chrono::steady_clock::now() < deadline)
            poll(nullptr, 0, 1); // a short bounded pause between checks
        poll(nullptr, 0, jitter(rng)); // lands inside a write now and then
        const bool ended = road.ClientEnded();
        road.Kill();
        std::printf("killtest: kill %d of %d after %zu of %zu bundles were written%s\n", k, kills,
                    WrittenSince(bundles, since), content.listed.size(), ended ? " (the client had ended)" : "");
        EXPECT_EQ(Damaged(bundles, content), std::vector<std::string>{});
        if (Pref(data, "maxVersion") == content.newest) {
            EXPECT_EQ(Missing(bundles, content), std::vector<std::string>{});
        }
    }

    const ProcessResult r = road.Run(Drive(data));
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();
    EXPECT_EQ(Pref(data, "maxVersion"), content.newest);
    EXPECT_EQ(Damaged(bundles, content), std::vector<std::string>{});
    EXPECT_EQ(Missing(bundles, content), std::vector<std::string>{});
    // A missing bundle ("cannot be opened") is no damage: the shipped folder has none.
    for (const std::string& line : Lines(road.Log()))
        for (const char* damage : {"bundle file cannot be read", "bundle is ", "bundle asset cannot", "manifest rejected"})
            EXPECT_EQ(line.find(damage), std::string::npos) << line;
}
