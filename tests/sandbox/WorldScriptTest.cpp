#include "sandbox/GameScript.h"
#include "sandbox/Placeholders.h"
#include "sandbox/WorldScript.h"
#include "support/TestGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sandboxtest {
namespace {

using nlohmann::json;

class WorldScriptTest : public ::testing::Test {
protected:
    void Write(const std::string& relative, const std::string& text) {
        auto path = world.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Load(const std::string& player, std::string* error) {
        return sandbox::LoadWorldScript(world.path().string(), player, error);
    }

    testsupport::TempDir world;
};

TEST_F(WorldScriptTest, PlayerRulesThenSharedRulesWithFolderMessagesInNameOrder) {
    Write("game/p.json", R"({"rules": [
        {"on": 0, "do": [{"send": {"pd": 1}}]},
        {"on": 2, "do": [{"sendFiles": "start"}, {"send": {"pd": 1139}}]}]})");
    Write("game/start/20-b.json", R"({"messages": [{"pd": 20}, {"sendOnce": {"pd": 21}}]})");
    Write("game/start/10-a.json", R"({"messages": [{"pd": 10}]})");
    Write("game/start/notes.txt", "not a message file");
    Write("game/rules/50-feature.json", R"({"rules": [{"on": 33, "do": [{"sendFiles": "start"}]}]})");

    std::string error;
    const std::string text = Load("p", &error);
    ASSERT_FALSE(text.empty()) << error;
    ASSERT_TRUE(sandbox::GameScript::Parse(text, &error)) << error;
    const json rules = json::parse(text)["rules"];
    ASSERT_EQ(rules.size(), 3u);
    auto pds = [](const json& rule) {
        std::vector<int> out;
        for (const auto& step : rule["do"])
            out.push_back((step.contains("send") ? step["send"] : step["sendOnce"])["pd"].get<int>());
        return out;
    };
    EXPECT_EQ(pds(rules[0]), (std::vector<int>{1}));
    EXPECT_EQ(pds(rules[1]), (std::vector<int>{10, 20, 21, 1139}));
    EXPECT_TRUE(rules[1]["do"][2].contains("sendOnce")); // a file's once-only message keeps its step
    EXPECT_EQ(rules[2]["on"], 33);
    EXPECT_EQ(pds(rules[2]), (std::vector<int>{10, 20, 21}));
}

TEST_F(WorldScriptTest, BadWorldFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::string player, says;
    } cases[] = {
        {"no such player", {}, "ghost", "no player \"ghost\""},
        {"player outside the folder", {}, "../p", "not a plain name"},
        {"player file not JSON", {{"game/p.json", "{"}}, "p", "not a JSON object"},
        {"no rules", {{"game/p.json", "{}"}}, "p", "\"rules\" list"},
        {"folder outside game/", {{"game/p.json", R"({"rules": [{"on": 2, "do": [{"sendFiles": "../x"}]}]})"}}, "p",
         "folder below game/"},
        {"messages not a list",
         {{"game/p.json", R"({"rules": [{"on": 2, "do": [{"sendFiles": "s"}]}]})"}, {"game/s/a.json", R"({"messages": 1})"}},
         "p", "a.json: needs a \"messages\" list"},
        {"message not an object",
         {{"game/p.json", R"({"rules": [{"on": 2, "do": [{"sendFiles": "s"}]}]})"}, {"game/s/a.json", R"({"messages": [1]})"}},
         "p", "a message is an object"},
        {"shared rules malformed", {{"game/p.json", R"({"rules": []})"}, {"game/rules/x.json", "[]"}}, "p", "x.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(world.path() / "game");
        for (const auto& [file, text] : c.files) Write(file, text);
        std::string error;
        EXPECT_EQ(Load(c.player, &error), "");
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The sample world of the source tree gives both players a script the game server accepts.
TEST_F(WorldScriptTest, SampleWorldPlayersLoad) {
    for (const char* player : {"returning", "new"}) {
        std::string error;
        const std::string text = sandbox::LoadWorldScript(sandbox::DefaultWorldFolder(), player, &error);
        ASSERT_FALSE(text.empty()) << player << ": " << error;
        EXPECT_TRUE(sandbox::GameScript::Parse(text, &error)) << player << ": " << error;
    }
}

// The boss events' screens count down to the end the world sends: a window fixed in the far
// future read as a countdown of decades. Each event runs now and ends within its week.
TEST_F(WorldScriptTest, SampleWorldBossEventsRunNowAndEndWithinAWeek) {
    constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;
    const std::int64_t now = sandbox::NowMs();
    int pushes = 0;
    for (const char* player : {"returning", "reddot"}) {
        std::string error;
        json script = json::parse(sandbox::LoadWorldScript(sandbox::DefaultWorldFolder(), player, &error), nullptr, false);
        ASSERT_TRUE(script.is_object()) << player << ": " << error;
        sandbox::PlaceholderValues values;
        values.nowMs = now;
        values.startMs = now;
        sandbox::ExpandPlaceholders(script, values);
        for (const json& rule : script["rules"])
            for (const json& step : rule.value("do", json::array())) {
                const json send = step.value("send", json::object());
                const int pd = send.value("pd", 0);
                if (pd != 1089 && pd != 1129) continue;
                ++pushes;
                const std::int64_t start = send.value("startTime", std::int64_t(0)), end = send.value("endTime", std::int64_t(0));
                EXPECT_LE(start, now) << player << " pd " << pd;
                EXPECT_GT(end, now) << player << " pd " << pd;
                EXPECT_LE(end - now, kWeekMs) << player << " pd " << pd << " ends in " << (end - now) / 86400000 << " days";
            }
    }
    EXPECT_GT(pushes, 0); // the walk found the boss pushes
}

// The client counts an event's time down between refreshes from its own clock, set at login; a
// window that each answer moved on by the answer's time ran the boss countdowns slow, and put the
// 7-day event's start on the day's edge, so that a reply a few ms after the login made the client
// see day 2 and draw today's tab greyed. Every answer of the sandbox's life names the same window,
// and the client's day stays 3 for the first hours after the sandbox starts.
TEST_F(WorldScriptTest, SampleWorldEventWindowsStayPutWhileTheSandboxRuns) {
    constexpr std::int64_t kDayMs = 86400000;
    const std::int64_t start = sandbox::NowMs();
    auto windows = [&](const char* player, std::int64_t now) {
        std::string error;
        json script = json::parse(sandbox::LoadWorldScript(sandbox::DefaultWorldFolder(), player, &error), nullptr, false);
        EXPECT_TRUE(script.is_object()) << player << ": " << error;
        sandbox::PlaceholderValues values;
        values.nowMs = now;
        values.startMs = start;
        sandbox::ExpandPlaceholders(script, values);
        std::vector<json> out;
        for (const json& rule : script.value("rules", json::array()))
            for (const json& step : rule.value("do", json::array())) {
                const json send = step.value("send", json::object());
                const int pd = send.value("pd", 0);
                if (pd == 1082 || pd == 1083 || pd == 1089 || pd == 1129)
                    out.push_back({{"pd", pd}, {"startTime", send["startTime"]}, {"endTime", send.value("endTime", json())}});
            }
        return out;
    };
    for (const char* player : {"returning", "reddot"}) {
        SCOPED_TRACE(player);
        const std::vector<json> first = windows(player, start);
        ASSERT_FALSE(first.empty());
        for (std::int64_t later : {std::int64_t(65000), std::int64_t(68000), 3 * 3600 * std::int64_t(1000)})
            EXPECT_EQ(windows(player, start + later), first) << later << " ms on";
        for (const json& w : first) {
            if (w["pd"] != 1083) continue;
            // The client's clock runs from the login's time, at or after the sandbox's start.
            for (std::int64_t clock : {start, start + 1, start + 3 * 3600 * std::int64_t(1000)})
                EXPECT_EQ((clock - w["startTime"].get<std::int64_t>()) / kDayMs + 1, 3) << "clock " << clock - start << " ms on";
        }
    }
}

} // namespace
} // namespace sandboxtest
