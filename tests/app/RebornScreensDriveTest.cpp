/*
 * Plays one drive in the client as a twelve-times reborn role, has it write four text dumps of the
 * widget tree, and checks the layout from the rectangles and texts in them. ReadDump turns a dump
 * into a list of Drawn, Find picks a widget by its exact path and Under selects a subtree. The
 * client must have exited cleanly before a dump is read. The four checks share nothing but the
 * files of that one run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "SandboxClient.h"
#include "platform/runtime/Math.h"

namespace {

// One widget line of a headless dump: its path, world rectangle and, for a label, the text as
// printed (its lines joined by '\n').
struct Drawn {
    std::string path;
    plat::Rect rect;
    std::string text;
};

// The path ends at the last space before the widget's kind, so a path may itself hold spaces:
// `A/my box Label rect=(1,2,3,4)` gives `A/my box`. Lines without a rectangle, or with fewer than
// four readable numbers, are skipped, and a file that cannot be opened gives an empty list.
std::vector<Drawn> ReadDump(const std::string& file) {
    std::vector<Drawn> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" rect=(");
        const size_t kind = at == std::string::npos ? at : line.rfind(' ', at - 1);
        if (kind == std::string::npos) continue;
        Drawn d;
        d.path = line.substr(0, kind);
        if (std::sscanf(line.c_str() + at, " rect=(%f,%f,%f,%f)", &d.rect.x, &d.rect.y, &d.rect.width, &d.rect.height) != 4)
            continue;
        // The search starts at the rectangle, so a path cannot be taken for the text. The 7 skips
        // the space, `text=` and the opening quote; an escaped quote does not end the text, and
        // only `\n` becomes another character.
        if (const size_t t = line.find(" text=\"", at); t != std::string::npos)
            for (size_t i = t + 7; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    d.text.push_back(line[i] == 'n' ? '\n' : line[i]);
                } else {
                    d.text.push_back(line[i]);
                }
            }
        out.push_back(std::move(d));
    }
    return out;
}

// Returns the first match, or null. The pointer points into the list, which must outlive it.
const Drawn* Find(const std::vector<Drawn>& dump, const std::string& path) {
    for (const Drawn& d : dump)
        if (d.path == path) return &d;
    return nullptr;
}

// A plain prefix test: callers end the prefix with '/' so that a sibling with a longer name does
// not match.
bool Under(const Drawn& d, const std::string& prefix) { return d.path.compare(0, prefix.size(), prefix) == 0; }

} // namespace

// A role of twelve rebirths, where more badges and boxes show: the campaign's replay stands
// above the chat strip (and the unlock bar, when one shows), a reborn friend's badge keeps to
// its name's line clear of the remark button, the forge's eight colour boxes lie on the screen,
// and the simulated battle's support question keeps its mark with the sentence.
TEST(RebornScreensDriveTest, BadgesBoxesFiguresAndMarksStayInTheirPlace) {
    SandboxClient::Options options;
    options.player = "reborn";
    options.timeout = std::chrono::seconds(180);
    SandboxClient road(options);
    std::string drive = SandboxClient::DriveFile("reborn-screens.drive", true);
    ASSERT_FALSE(drive.empty());
    const std::vector<std::string> dumps = {"reborn-campaign.txt", "reborn-friends.txt", "reborn-forge.txt", "reborn-support.txt"};
    for (const std::string& name : dumps) {
        const std::string step = "dump " + name;
        ASSERT_NE(drive.find(step), std::string::npos) << step;
        // Points the dump at the run's own folder, where the checks read it; only the first
        // mention of each name is replaced.
        drive.replace(drive.find(step), step.size(), "dump " + road.File(name));
    }
    ASSERT_TRUE(road.Start()) << road.error();
    const auto r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    {
        // Labels failures with the screen until the block ends. A failed ASSERT leaves the whole
        // test, so later screens then go unchecked.
        SCOPED_TRACE("campaign");
        const std::vector<Drawn> dump = ReadDump(road.File("reborn-campaign.txt"));
        const Drawn* chat = Find(dump, "UIRoot/Center/MainPanel/chatPanel/ChatPanel/fitBg");
        ASSERT_TRUE(chat);
        // y grows upwards, so yMax is a top edge and rect.y a bottom edge: the replay must start
        // at or above the higher of the two strips.
        float floor = chat->rect.yMax();
        if (const Drawn* bar = Find(dump, "UIRoot/Center/MainPanel/battleGroup/GameLevelPanel/hud/groupGuide"))
            floor = std::max(floor, bar->rect.yMax());
        int plates = 0;
        for (const Drawn& d : dump)
            if (Under(d, "UIRoot/Center/MainPanel/battleGroup/GameLevelPanel/battlePanelTs/BattlePanel/pnCamp/") &&
                d.path.find("/BattleHeroCell/") != std::string::npos) {
                ++plates;
                EXPECT_GE(d.rect.y, floor) << d.path << (d.text.empty() ? "" : " " + d.text);
            }
        // Without a minimum count, a renamed path would match nothing and the loop would pass.
        EXPECT_GE(plates, 6) << "the replay's shadows, plates and names";
    }
    {
        SCOPED_TRACE("friends");
        const std::vector<Drawn> dump = ReadDump(road.File("reborn-friends.txt"));
        int badges = 0;
        for (const Drawn& d : dump) {
            const size_t star = d.path.find("/heroStar/");
            if (!Under(d, "UIRoot/Center/FriendPanel/Window/friendListPanel/scroller/Anchor/") || star == std::string::npos)
                continue;
            ++badges;
            // The path up to the badge's node is the friend's row, so the button and the city text
            // compared are from the same row.
            const std::string row = d.path.substr(0, star);
            const Drawn* edit = Find(dump, row + "/btnEdit");
            const Drawn* city = Find(dump, row + "/txtCity");
            ASSERT_TRUE(edit && city) << row;
            EXPECT_FALSE(d.rect.Overlaps(edit->rect)) << d.path;
            EXPECT_GE(d.rect.y, city->rect.yMax()) << d.path;
        }
        EXPECT_GT(badges, 0) << "白露 is reborn three times";
    }
    {
        SCOPED_TRACE("forge");
        const std::vector<Drawn> dump = ReadDump(road.File("reborn-forge.txt"));
        EXPECT_TRUE(Find(dump, "UIRoot/Center/EquipRongLianPanel/ShowRongLianGroup/box7/txt")) << "nine rebirths show the eighth box";
        for (const Drawn& d : dump) {
            if (!Under(d, "UIRoot/Center/EquipRongLianPanel/")) continue;
            EXPECT_GE(d.rect.x, -360.5f) << d.path;
            EXPECT_LE(d.rect.xMax(), 360.5f) << d.path;
        }
    }
    {
        SCOPED_TRACE("support");
        const std::vector<Drawn> dump = ReadDump(road.File("reborn-support.txt"));
        const Drawn* question = Find(dump, "UIRoot/Center/ConfirmPanel/Window/txtDesc");
        ASSERT_TRUE(question);
        EXPECT_NE(question->text.find('\n'), std::string::npos) << "the question takes two lines: " << question->text;
        for (size_t nl = question->text.find('\n'); nl != std::string::npos; nl = question->text.find('\n', nl + 1)) {
            const std::string next = question->text.substr(nl + 1);
            // rfind from position 0 matches only at the very start, so this fails when a wrapped
            // line opens with a mark, as in `ab\n？`.
            for (const char* mark : {"?", "？", "，", "。", "！"})
                EXPECT_NE(next.rfind(mark, 0), 0u) << question->text;
        }
    }
}
