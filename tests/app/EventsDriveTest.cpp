#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

#include "SandboxClient.h"
#include "core/MyDateTime.h"

namespace {

std::string Date(int64_t ms) {
    const MyDateTime t(ms / 1000, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日";
}

} // namespace

// The goal events and sign-ins against the returning player, whose 7-day event started two days
// ago and ends in five: the 7-day screen on day 3 with today's tab open and dotted at each of
// four openings, its first day's goal claimed through the sandbox, the 15-day screen, the
// seven-day sign-in's fourth day and the challenge sign-in's.
TEST(EventsDriveTest, GoalsAndSignInsClaimThroughTheSandbox) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(150);
    SandboxClient road(options);
    // The dates follow the run's clock: the event's first day to its last, the day before it ends.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string dates = Date(now - 172800000) + "-" + Date(now + 432000000 - 86400000);
    std::string drive = SandboxClient::DriveFile("events.drive", true);
    const std::string marker = "# end date\n";
    const size_t at = drive.find(marker);
    ASSERT_NE(at, std::string::npos);
    drive.replace(at, marker.size(), "expect UIRoot/Center/Active7Panel/Window/txtEndTime " + dates + "\n");
    ASSERT_TRUE(road.Start()) << road.error();
    const ProcessResult r = road.Run(drive);
    ASSERT_EQ(r.exitCode, 0) << r.output << road.Log();

    // Four openings, each asking for the state; the first one's claim between them.
    const auto sevenDay = road.RequestsOf(253);
    ASSERT_EQ(sevenDay.size(), 5u);
    for (size_t i : {0u, 2u, 3u, 4u}) {
        EXPECT_EQ(sevenDay[i]["id"], 0) << i;
        EXPECT_EQ(sevenDay[i]["operate"], 1) << i;
    }
    EXPECT_EQ(sevenDay[1]["id"], 7001);
    EXPECT_EQ(sevenDay[1]["operate"], 0);
    const auto fifteenDay = road.RequestsOf(247);
    ASSERT_EQ(fifteenDay.size(), 1u);
    EXPECT_EQ(fifteenDay[0]["operate"], 1);
    EXPECT_EQ(road.RequestsOf(238).size(), 1u);
    EXPECT_EQ(road.RequestsOf(284).size(), 1u);
}
