#include <gtest/gtest.h>

#include "app/DriveScript.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"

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

TEST(DriveScriptTest, PathsNameObjectsWithSpacesThroughBackslashS) {
    plat::Runtime rt;
    plat::GameObject* root = rt.Create("Root");
    rt.Create("0: Bar", root)->AddComponent<plat::UILabel>()->SetText("ok");
    DriveScript::Host host;
    host.runtime = &rt;
    host.frame = [&] { rt.Frame(1.0 / 60); };
    std::string error;
    auto script = DriveScript::Parse("waitfor Root/0:\\sBar 1\nexpect Root/0:\\sBar ok\n", "drive.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Run(host).exitCode, 0);
}
