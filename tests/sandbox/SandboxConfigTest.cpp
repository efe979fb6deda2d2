/*
 * Feeds JSON texts to SandboxConfig::LoadJson and checks what the config holds afterwards. One
 * test loads a text that touches each section and reads the values back; the other runs texts that
 * must be refused, each against a config of its own.
 */
#include "sandbox/SandboxConfig.h"

#include <gtest/gtest.h>

namespace sandboxtest {
namespace {

TEST(SandboxConfigTest, ReadsSectionsAndKeepsWhatTheTextOmits) {
    sandbox::SandboxConfig c;
    // Set before loading, so the later count of two replies shows that "/ServerTime" was added
    // beside it and did not replace the map.
    c.accountReplies["/Kept"] = "{}";
    std::string error;
    ASSERT_TRUE(c.LoadJson(R"({
        "content": {"faults": {"/a": {"status": 503, "times": 2}, "/b": {"stallAfter": 4, "stallSeconds": 0.5},
                               "/c": {"bytesPerSecond": 100}, "/d": {"dropAfter": 0}}},
        "account": {"replies": {"/ServerTime": {"serverTime": "$now"}}},
        "game": {"script": {"rules": [{"on": 0, "do": [{"send": {"pd": 1}}]}]},
                 "drops": {"count": 7, "minSeconds": 0.5, "maxSeconds": 2, "onRequest": 0.25, "seed": 3}}})",
                           &error))
        << error;
    EXPECT_EQ(c.contentFaults["/a"].status, 503);
    EXPECT_EQ(c.contentFaults["/a"].times, 2);
    EXPECT_EQ(c.contentFaults["/b"].stallAfter, 4u);
    EXPECT_DOUBLE_EQ(c.contentFaults["/b"].stallSeconds, 0.5);
    EXPECT_EQ(c.contentFaults["/c"].bytesPerSecond, 100u);
    EXPECT_EQ(c.contentFaults["/d"].dropAfter, 0);
    // "/c" sets only bytesPerSecond, so this reads the default. It differs from the 0 of "/d",
    // which is a real setting.
    EXPECT_EQ(c.contentFaults["/c"].dropAfter, -1);
    EXPECT_EQ(c.accountReplies.size(), 2u);
    EXPECT_NE(c.gameScript.find("rules"), std::string::npos);
    EXPECT_EQ(c.gameDrops.count, 7);
    EXPECT_DOUBLE_EQ(c.gameDrops.maxSeconds, 2);
    EXPECT_DOUBLE_EQ(c.gameDrops.onRequest, 0.25);
    EXPECT_EQ(c.gameDrops.seed, 3u);
}

TEST(SandboxConfigTest, RefusesMalformedTextAndChangesNothing) {
    const char* bad[] = {
        "[]",
        R"({"content": {"faults": {"/a": {"status": 42}}}})",
        R"({"content": {"faults": {"/a": {"stall": 1}}}})",
        R"({"content": {"faults": {"/a": {"dropAfter": -3}}}})",
        R"({"content": {"faults": []}})",
        R"({"account": {"replies": 5}})",
        R"({"game": {"drops": {"onRequest": 2}}})",
        R"({"game": {"drops": {"minSeconds": 3, "maxSeconds": 1}}})",
        R"({"game": {"drops": {"often": 1}}})",
        R"({"content": {"faults": {"/ok": {"status": 500}}}, "game": {"script": {"rules": [{"on": 1}]}}})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        sandbox::SandboxConfig c;
        std::string error;
        EXPECT_FALSE(c.LoadJson(text, &error));
        EXPECT_FALSE(error.empty());
        // The last text holds a valid "/ok" fault before its bad script rule; the map must stay
        // empty even then, so a late failure may not leave the good parts applied.
        EXPECT_TRUE(c.contentFaults.empty());
        EXPECT_TRUE(c.gameScript.empty());
        EXPECT_EQ(c.gameDrops.count, 0);
    }
}

} // namespace
} // namespace sandboxtest
