#include <gtest/gtest.h>

#include "app/DriveScript.h"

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
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DriveScript::Parse(std::string("frames 1\n\n") + c.line + "\nquit\n", "drive.txt", error)) << c.line;
        EXPECT_EQ(error.rfind("drive.txt:3: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    }
}
