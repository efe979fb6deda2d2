#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SandboxClient.h"

// The reward tips that arrive unasked (the idle waves' every few seconds, a fight's with its
// result) over the screens where players found them covering what they read: the hero screen,
// the blacklist question, the quiz, the insurance reminder, the ranking's note, a daily
// dungeon's result, the aeroplane game's result and the new role's name. Each run logs every tip
// found over a text or control in view (the drive's "call tipswatch"); there must be none, and
// where a question leaves no room the drive checks that the tips wait for it and then rise.
namespace {

struct Route {
    const char* player;
    const char* drive;       // a drive file
    std::string cutAfter;    // its last line kept ("": all)
    std::string tail;        // steps after the cut
};

std::string Compose(const Route& r, std::string& fault) {
    std::string drive = SandboxClient::DriveFile(r.drive, true);
    if (drive.empty()) fault = std::string("no drive file ") + r.drive;
    if (!r.cutAfter.empty()) {
        const std::size_t at = drive.find(r.cutAfter + "\n");
        if (at == std::string::npos) fault += "\nno line: " + r.cutAfter;
        else drive.resize(at + r.cutAfter.size() + 1);
    }
    return drive + r.tail;
}

void PrintTo(const Route& r, std::ostream* os) { *os << r.drive; }

// Plays the route and fails on every tip it logged over a text or control in view.
void Play(const Route& r) {
    SCOPED_TRACE(r.drive);
    std::string fault;
    const std::string drive = Compose(r, fault);
    ASSERT_TRUE(fault.empty()) << fault;
    SandboxClient::Options options;
    options.player = r.player;
    options.timeout = std::chrono::seconds(240);
    SandboxClient road(options);
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult result = road.Run(drive);
    const std::string log = road.Log();
    EXPECT_EQ(result.exitCode, 0) << result.output << log;
    const std::string covered = "tips: \"";
    for (std::size_t at = log.find(covered); at != std::string::npos; at = log.find(covered, at + 1))
        ADD_FAILURE() << log.substr(at, log.find('\n', at) - at);
}

} // namespace

TEST(RewardTipsDriveTest, RewardTipsCoverNoTextOrControlOfTheScreenInView) {
    const Route routes[] = {
        {"returning", "reward-tips.drive", "", ""},
        {"daily", "reward-tips-daily.drive", "", ""},
        // The new role's name and its rows, while the idle waves go on behind the screen.
        {"newrole", "new-role.drive", "waitfor UIRoot/Center/CreateRolePanel/Window/btnCreate 10",
         "call tipswatch\nwaitfor UIRoot/Center/TipsPanel 15\nwait 4\nquit\n"},
    };
    for (const Route& r : routes) Play(r);
}

// The tips a tap brings (a claim's rewards, a message, an answer) and the idle waves' over the
// screens where players found them covering texts, controls and pictures: the mail list, the
// cumulative top-up, the seven-day event, the shop, the settings, the forge, the achievement
// pop-up, the reward pop-ups, the wax board, the herb pick, the paradise, the arena's season
// result, the battlefield hub, the home in decoration, the camp war's sign-up and the squad
// overview. One run each, so that the runs spread over the suite's shards.
class TipsCoverDriveTest : public testing::TestWithParam<Route> {};

TEST_P(TipsCoverDriveTest, TipsCoverNoTextControlOrPicture) { Play(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, TipsCoverDriveTest,
                         testing::Values(Route{"paid", "tips-cover.drive", "", ""},
                                         Route{"rewards", "tips-rewards.drive", "", ""},
                                         Route{"reborn", "tips-reborn.drive", "", ""},
                                         Route{"arena-season", "tips-arena.drive", "", ""},
                                         Route{"battlefield", "tips-battlefield.drive", "", ""},
                                         Route{"home", "tips-home.drive", "", ""},
                                         Route{"campwar", "tips-campwar.drive", "", ""},
                                         Route{"squad", "tips-squad.drive", "", ""}),
                         [](const testing::TestParamInfo<Route>& info) {
                             std::string name = info.param.drive;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });
