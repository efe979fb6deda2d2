#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The mailbox against the sample world's returning player: the list asked once on opening, the
// detail read, its reward claimed once.
TEST(MailQuizDriveTest, MailboxReadsAndClaimsThroughTheServer) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("mail.drive", true));
    const std::vector<nlohmann::json> mails = road.RequestsOf(29);
    ASSERT_EQ(mails.size(), 3u) << "the list, read, claim";
    EXPECT_EQ(mails[0]["operate"], 5);
    EXPECT_EQ(mails[1]["operate"], 1);
    EXPECT_EQ(mails[1]["id"], 3);
    EXPECT_EQ(mails[2]["operate"], 2);
    EXPECT_EQ(mails[2]["id"], 3);
}

// The quiz against the same player: a question asked and answered, two attempts exchanged for
// gold one request each, the quiz ranking asked.
TEST(MailQuizDriveTest, QuizAsksAnswersAndExchanges) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("quiz.drive", true));
    std::vector<std::pair<int, int>> quiz;
    for (const auto& r : road.RequestsOf(265)) quiz.push_back({r["operate"].get<int>(), r["id"].get<int>()});
    EXPECT_EQ(quiz, (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {1, 1}, {1, 1}}));
    const auto ranks = road.RequestsOf(20);
    ASSERT_FALSE(ranks.empty());
    EXPECT_EQ(ranks.back()["rankId"], 7);
}
