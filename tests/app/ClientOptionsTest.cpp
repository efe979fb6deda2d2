/*
 * Checks that ClientOptions::Parse accepts scene names and a HOST:PORT link, and that it refuses
 * malformed ones with the exact error text.
 */
#include <gtest/gtest.h>

#include "app/ClientOptions.h"

TEST(ClientOptions, SceneNamesAndTheDeveloperLink) {
    std::string error;
    auto o = ClientOptions::Parse({"--scene", "PreLoadScene", "--link", "127.0.0.1:11001"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "PreLoadScene");
    EXPECT_EQ(o->linkHost, "127.0.0.1");
    EXPECT_EQ(o->linkPort, 11001);
    o = ClientOptions::Parse({"--scene", "CreateRole"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->linkHost.empty());

    // Each row breaks one rule: an unlisted scene name, no colon, an empty host, then a port of
    // zero, one above 65535 and one with letters after its digits.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--scene", "Lobby"}, "--scene needs demo, preview or a scene name, not \"Lobby\""},
        {{"--link", "127.0.0.1"}, "--link needs HOST:PORT, not \"127.0.0.1\""},
        {{"--link", ":11001"}, "--link needs HOST:PORT, not \":11001\""},
        {{"--link", "host:0"}, "--link needs HOST:PORT, not \"host:0\""},
        {{"--link", "host:65536"}, "--link needs HOST:PORT, not \"host:65536\""},
        {{"--link", "host:12ab"}, "--link needs HOST:PORT, not \"host:12ab\""},
    };
    for (const auto& c : bad) {
        // The rows share this string, so it is emptied to keep one row's message out of the next.
        error.clear();
        EXPECT_FALSE(ClientOptions::Parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}
