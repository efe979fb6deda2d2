#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/DriveScript.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UILabel.h"

namespace {

// A host whose frames step the runtime by a sixtieth of a second.
DriveScript::Host FramedHost(plat::Runtime& rt) {
    DriveScript::Host host;
    host.runtime = &rt;
    host.frame = [&rt] { rt.Frame(1.0 / 60); };
    return host;
}

} // namespace

TEST(DriveScriptTest, ReadsEveryStep) {
    std::string error;
    auto s = DriveScript::Parse("# a comment\n\nwait 0.5\nframes 3\nclick UIRoot/A/BtnOK\ndrag UIRoot/List -10 250.5\n"
                                "type UIRoot/Name 张三 and you\nkey S\nkey back\nexpect UIRoot/Title Line one\\nline two\n"
                                "expect UIRoot/Empty\ndump out/tree.txt\nshot out/a b.png\nopen 369\nquit\n",
                                "f", error);
    ASSERT_TRUE(s) << error;
    using K = DriveStep::Kind;
    const auto& st = s->steps();
    ASSERT_EQ(st.size(), 13u);
    EXPECT_EQ(st[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ(st[0].seconds, 0.5);
    EXPECT_EQ(st[0].line, 3);
    EXPECT_EQ(st[1].frames, 3);
    EXPECT_EQ(st[2].path, "UIRoot/A/BtnOK");
    EXPECT_EQ(st[3].path, "UIRoot/List");
    EXPECT_FLOAT_EQ(st[3].delta.x, -10);
    EXPECT_FLOAT_EQ(st[3].delta.y, 250.5f);
    EXPECT_EQ(st[4].text, "张三 and you");
    EXPECT_EQ(st[5].text, "s");
    EXPECT_EQ(st[6].text, "back");
    EXPECT_EQ(st[7].text, "Line one\nline two");
    EXPECT_EQ(st[8].kind, K::Expect);
    EXPECT_EQ(st[8].text, "");
    EXPECT_EQ(st[10].path, "out/a b.png");
    EXPECT_EQ(st[11].kind, K::Open);
    EXPECT_EQ(st[11].panelId, 369);
    EXPECT_EQ(st[12].kind, K::Quit);
    EXPECT_EQ(st[12].line, 15);
}

TEST(DriveScriptTest, BadLineNamesFileAndLine) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"jump UIRoot/A", "unknown step \"jump\""},
        {"wait", "wait needs seconds"},
        {"wait -1", "wait needs seconds"},
        {"wait soon", "wait needs seconds"},
        {"frames 0", "frames needs a whole number"},
        {"frames 2.5", "frames needs a whole number"},
        {"click", "click needs one object path"},
        {"click A B", "click needs one object path"},
        {"drag A 10", "drag needs an object path and two numbers"},
        {"drag A 10 x", "drag needs an object path and two numbers"},
        {"type", "type needs an object path"},
        {"key", "key needs one key name"},
        {"open", "open needs a panel id"},
        {"open 0", "open needs a panel id"},
        {"open 198 2", "open needs a panel id"},
        {"expect", "expect needs an object path"},
        {"dump", "dump needs a file name"},
        {"shot out.bmp", "shot needs a .png file name"},
        {"quit now", "quit takes nothing after it"},
        {"waitfor", "waitfor needs an object path"},
        {"waitfor UIRoot/A soon", "waitfor needs an object path and, optionally, seconds"},
        {"settle soon", "settle takes nothing or seconds"},
        {"waitgone UIRoot/A -1", "waitgone needs an object path"},
        {"waittext UIRoot/A", "waittext needs an object path, seconds and the text"},
        {"waittext UIRoot/A hello", "waittext needs an object path, seconds and the text"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DriveScript::Parse(std::string("frames 1\n\n") + c.line + "\nquit\n", "drive.txt", error)) << c.line;
        EXPECT_EQ(error.rfind("drive.txt:3: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(DriveScriptTest, ReadsTheWaitSteps) {
    std::string error;
    auto s = DriveScript::Parse("waitfor UIRoot/A\nwaitgone UIRoot/B 2.5\nwaittext UIRoot/C 3 100/100 done\n", "f", error);
    ASSERT_TRUE(s) << error;
    const auto& st = s->steps();
    ASSERT_EQ(st.size(), 3u);
    EXPECT_EQ(st[0].kind, DriveStep::Kind::WaitFor);
    EXPECT_EQ(st[0].path, "UIRoot/A");
    EXPECT_DOUBLE_EQ(st[0].seconds, DriveScript::kWaitSeconds);
    EXPECT_EQ(st[1].kind, DriveStep::Kind::WaitGone);
    EXPECT_DOUBLE_EQ(st[1].seconds, 2.5);
    EXPECT_EQ(st[2].kind, DriveStep::Kind::WaitText);
    EXPECT_DOUBLE_EQ(st[2].seconds, 3);
    EXPECT_EQ(st[2].text, "100/100 done");
}

// The wait steps run frames until the scene shows what they wait for, and fail with their exit
// code when the time-out (in the client's clock, here 1/60 s a frame, and in real time) runs out.
TEST(DriveScriptTest, WaitStepsRunFramesUntilTheSceneShowsItOrTimeOut) {
    struct Case {
        std::string drive;
        int exitCode;
        long framesAtLeast, framesAtMost;
    } cases[] = {
        {"waitfor Root/Leaving\n", 0, 1, 1},           // there already: one frame all the same
        {"waitfor Root/Late 5\n", 0, 30, 31},          // appears on frame 30
        {"waitfor Root/Never 0.25\n", 1, 15, 16},      // gives up after 0.25 s
        {"waitfor Root/Hidden 0.1\n", 1, 6, 7},        // there but inactive
        {"waitgone Root/Leaving 5\n", 0, 20, 21},      // hidden on frame 20
        {"waittext Root/Late 5 ready\n", 0, 45, 46},   // the text changes on frame 45
        {"waittext Root/Leaving 0.1 done\n", 3, 6, 7}, // shown, but never that text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        plat::Runtime rt;
        plat::GameObject* root = rt.Create("Root");
        rt.Create("Hidden", root)->SetActive(false);
        plat::GameObject* leaving = rt.Create("Leaving", root);
        plat::UILabel* late = nullptr;
        DriveScript::Host host;
        host.runtime = &rt;
        host.frame = [&] {
            rt.Frame(1.0 / 60);
            const long n = rt.clock().frameCount;
            if (n == 20) leaving->SetActive(false);
            if (n == 30) {
                late = rt.Create("Late", root)->AddComponent<plat::UILabel>();
                late->SetText("loading");
            }
            if (n == 45) late->SetText("ready");
        };
        std::string error;
        auto script = DriveScript::Parse(c.drive, "drive.txt", error);
        ASSERT_TRUE(script) << error;
        const DriveScript::Result r = script->Run(host);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_GE(rt.clock().frameCount, c.framesAtLeast);
        // A wait that succeeds stops on the frame that showed what it waited for.
        if (c.exitCode == 0) {
            EXPECT_LE(rt.clock().frameCount, c.framesAtMost);
        }
    }
}

// settle runs frames while a tween of a single play moves (or waits on its delay); loops and
// plays longer than a screen's arrival never hold it, and one that outlasts the time-out fails the step, naming where it plays.
TEST(DriveScriptTest, SettleRunsFramesUntilNoSinglePlayTweenMoves) {
    struct Case {
        const char* name;
        plat::TweenStyle style;
        float delay, duration;
        const char* drive;
        int exitCode;
        long framesAtLeast, framesAtMost;
    } cases[] = {
        {"none", plat::TweenStyle::Once, 0, 0, "settle\n", 0, 1, 1},
        {"a panel fading in", plat::TweenStyle::Once, 0, 0.5f, "settle\n", 0, 30, 31},
        {"one waiting on its delay", plat::TweenStyle::Once, 0.25f, 0.25f, "settle\n", 0, 30, 31},
        {"a glow that loops", plat::TweenStyle::Loop, 0, 0.5f, "settle\n", 0, 1, 1},
        {"a marquee crossing the top", plat::TweenStyle::Once, 0, 12, "settle\n", 0, 1, 1},
        {"longer than the time-out", plat::TweenStyle::Once, 0, 2, "settle 0.25\n", 1, 15, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Runtime rt;
        plat::GameObject* panel = rt.Create("Panel", rt.Create("Root"));
        if (c.duration > 0) {
            plat::TweenAlpha* t = plat::TweenAlpha::Begin(panel, c.duration, 1);
            t->style = c.style;
            t->delay = c.delay;
        }
        DriveScript::Host host = FramedHost(rt);
        std::string error;
        auto script = DriveScript::Parse(c.drive, "drive.txt", error);
        ASSERT_TRUE(script) << error;
        testsupport::LogCapture log;
        EXPECT_EQ(script->Run(host).exitCode, c.exitCode);
        EXPECT_GE(rt.clock().frameCount, c.framesAtLeast);
        EXPECT_LE(rt.clock().frameCount, c.framesAtMost);
        if (c.exitCode != 0) {
            EXPECT_TRUE(log.Contains("settle: Root/Panel still moving after 0.25 s")) << ::testing::PrintToString(log.Errors());
        }
    }
}

// Of several alike objects (tips), the one that stayed is told by what it shows.
TEST(DriveScriptTest, AWaitGoneThatTimesOutTellsWhatStillShows) {
    plat::Runtime rt;
    plat::GameObject* root = rt.Create("Root");
    rt.Create("Desc", rt.Create("Tip", root))->AddComponent<plat::UILabel>()->SetText("获得钻石+10");
    DriveScript::Host host = FramedHost(rt);
    std::string error;
    auto script = DriveScript::Parse("waitgone Root/Tip 0.05\n", "drive.txt", error);
    ASSERT_TRUE(script) << error;
    testsupport::LogCapture log;
    EXPECT_EQ(script->Run(host).exitCode, 1);
    EXPECT_TRUE(log.Contains("waitgone: Root/Tip still there after 0.05 s, showing \"获得钻石+10\"")) << ::testing::PrintToString(log.Errors());
}

TEST(DriveScriptTest, PathsNameObjectsWithSpacesThroughBackslashS) {
    plat::Runtime rt;
    plat::GameObject* root = rt.Create("Root");
    rt.Create("0: Bar", root)->AddComponent<plat::UILabel>()->SetText("ok");
    DriveScript::Host host = FramedHost(rt);
    std::string error;
    auto script = DriveScript::Parse("waitfor Root/0:\\sBar 1\nexpect Root/0:\\sBar ok\n", "drive.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Run(host).exitCode, 0);
}

namespace {

// Prologues by name from memory, counting the look-ups.
struct Prologues {
    std::map<std::string, std::string> texts;
    int lookUps = 0;

    DriveScript::Prologues Find() {
        return [this](const std::string& name, std::string& text, std::string& source) {
            ++lookUps;
            const auto it = texts.find(name);
            if (it == texts.end()) return false;
            text = it->second;
            source = name + ".drive";
            return true;
        };
    }
};

} // namespace

// A used prologue's steps stand where its line is, nested uses included, each step keeping the
// file and line it is written on and the uses that brought it in.
TEST(DriveScriptTest, UseReadsAPrologueByNameInPlace) {
    Prologues p{{{"signin", "# the road in\nuse boot\nclick UIRoot/Login\n"}, {"boot", "\nwait 1\n"}}};
    std::string error;
    auto s = DriveScript::Parse("frames 1\nuse signin\nuse boot\nquit\n", "top.drive", error, p.Find());
    ASSERT_TRUE(s) << error;
    using K = DriveStep::Kind;
    const auto& st = s->steps();
    ASSERT_EQ(st.size(), 5u);
    const struct {
        K kind;
        const char* source;
        int line;
        const char* usedAt;
    } want[] = {
        {K::Frames, "top.drive", 1, ""},
        {K::Wait, "boot.drive", 2, "signin.drive:2, top.drive:2"},
        {K::Click, "signin.drive", 3, "top.drive:2"},
        {K::Wait, "boot.drive", 2, "top.drive:3"},
        {K::Quit, "top.drive", 4, ""},
    };
    for (size_t i = 0; i < st.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(st[i].kind, want[i].kind);
        EXPECT_EQ(st[i].source, want[i].source);
        EXPECT_EQ(st[i].line, want[i].line);
        EXPECT_EQ(st[i].usedAt, want[i].usedAt);
    }
    EXPECT_EQ(s->source(), "top.drive");

    // A step of a prologue that fails as it runs says where it is written and where it was used.
    p.texts["boot"] = "waitfor Root/Never 0\n";
    s = DriveScript::Parse("use signin\n", "top.drive", error, p.Find());
    ASSERT_TRUE(s) << error;
    plat::Runtime rt;
    DriveScript::Host host = FramedHost(rt);
    std::string logged;
    auto previous = plat::Log::SetSink([&](bool isError, std::string_view line) {
        if (isError) logged += std::string(line) + "\n";
    });
    EXPECT_EQ(s->Run(host).exitCode, 1);
    plat::Log::SetSink(previous);
    EXPECT_EQ(logged, "boot.drive:1 (used at signin.drive:2, top.drive:1): waitfor: no object at Root/Never after 0 s\n");

    // A bad line inside a prologue names the prologue's file and line and where it was used.
    p.texts["boot"] = "wait soon\n";
    EXPECT_FALSE(DriveScript::Parse("frames 1\nuse signin\n", "top.drive", error, p.Find()));
    EXPECT_EQ(error.rfind("boot.drive:1 (used at signin.drive:2, top.drive:2): wait needs seconds", 0), 0u) << error;
}

TEST(DriveScriptTest, UseRefusesUnknownNamesPathsAndLoops) {
    Prologues p{{{"boot", "wait 1\n"},
                 {"self", "wait 1\nuse self\n"},
                 {"ping", "use pong\n"},
                 {"pong", "frames 1\nuse ping\n"},
                 {"deep", "use ping\n"}}};
    struct Case {
        const char* line;
        const char* says; // the error after "<file>:<line>"
        bool looksUp;     // whether the name reaches the prologues at all
    } cases[] = {
        {"use signn", "top.drive:2: use signn: no prologue of that name", true},
        {"use", "top.drive:2: use needs one prologue name", false},
        {"use boot now", "top.drive:2: use needs one prologue name", false},
        {"use ../boot", "top.drive:2: use needs one prologue name", false},
        {"use common/boot", "top.drive:2: use needs one prologue name", false},
        {"use /etc/passwd", "top.drive:2: use needs one prologue name", false},
        {"use boot.drive", "top.drive:2: use needs one prologue name", false},
        {"use self", "self.drive:2 (used at top.drive:2): use self: a loop (self uses self)", true},
        {"use deep", "pong.drive:2 (used at ping.drive:1, deep.drive:1, top.drive:2): use ping: a loop (ping uses pong uses ping)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        p.lookUps = 0;
        std::string error;
        EXPECT_FALSE(DriveScript::Parse(std::string("frames 1\n") + c.line + "\nquit\n", "top.drive", error, p.Find()));
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        EXPECT_EQ(p.lookUps > 0, c.looksUp);
    }
    // Prologues that use others over and over stop before they fill the memory.
    std::string error;
    for (int i = 0; i < 500; ++i) {
        p.texts["wide"] += "use wider\n";
        p.texts["wider"] += "frames 1\n";
    }
    EXPECT_FALSE(DriveScript::Parse("use wide\n", "top.drive", error, p.Find()));
    EXPECT_NE(error.find("(used at wide.drive:"), std::string::npos) << error;
    EXPECT_NE(error.find("top.drive:1): more than 200000 lines with the prologues used"), std::string::npos) << error;
    // With no prologues given, every name is unknown.
    EXPECT_FALSE(DriveScript::Parse("use boot\n", "top.drive", error));
    EXPECT_EQ(error, "top.drive:1: use boot: no prologue of that name");
}

// A drive file's prologues are the files of common/ beside it, and only those.
TEST(DriveScriptTest, LoadFindsProloguesInCommonBesideTheFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "drives" / "common");
    std::ofstream(dir.path() / "drives" / "common" / "boot.drive") << "wait 1\n";
    std::ofstream(dir.path() / "drives" / "boot.drive") << "frames 1\n";
    std::ofstream(dir.path() / "drives" / "road.drive") << "use boot\nquit\n";
    std::ofstream(dir.path() / "drives" / "astray.drive") << "use road\n";
    std::string error;
    auto s = DriveScript::Load((dir.path() / "drives" / "road.drive").string(), error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->steps().size(), 2u);
    EXPECT_EQ(s->steps()[0].kind, DriveStep::Kind::Wait);
    EXPECT_EQ(s->steps()[0].source, (dir.path() / "drives" / "common" / "boot.drive").string());
    // Another drive file beside it is no prologue.
    EXPECT_FALSE(DriveScript::Load((dir.path() / "drives" / "astray.drive").string(), error));
    EXPECT_NE(error.find("astray.drive:1: use road: no prologue of that name (no "), std::string::npos) << error;
    EXPECT_NE(error.find((std::filesystem::path("common") / "road.drive").string() + ")"), std::string::npos) << error;
}

// Every drive file of the checkout reads, the prologues it uses with it: a road no test plays
// still finds the names it uses.
TEST(DriveScriptTest, EveryDriveFileReadsWithItsPrologues) {
    const std::filesystem::path folder = std::filesystem::path(CLIENT_SOURCE_DIR) / "tests" / "drives";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".drive") continue;
        std::string error;
        EXPECT_TRUE(DriveScript::Load(entry.path().string(), error)) << error;
        ++read;
    }
    EXPECT_GT(read, 80);
}
