#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SandboxClient.h"

// The home's drive file against the sample world's home player: the own home from the city
// map, its street and district, a visit to the neighbour and the friends' homes.
TEST(HomeDriveTest, OwnHomeStreetVisitAndFriends) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "home";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("home.drive", true));
    std::vector<int> streetOps, homeOps;
    for (const nlohmann::json& request : road.RequestsOf(289)) streetOps.push_back(request.value("operate", 0));
    for (const nlohmann::json& request : road.RequestsOf(290)) homeOps.push_back(request.value("operate", 0));
    // The street looks up the own district; the visit asks for the neighbour's home.
    EXPECT_TRUE(SandboxClient::InOrder(streetOps, {5})) << nlohmann::json(streetOps).dump();
    EXPECT_TRUE(SandboxClient::InOrder(homeOps, {12})) << nlohmann::json(homeOps).dump();
}

// Decoration against the same player: the menu's counts, a placed chair moved, the shop and a
// purchase of two chairs.
TEST(HomeDriveTest, DecorationMenuMoveAndShop) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "home";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("home-decoration.drive", true));
    std::vector<nlohmann::json> home;
    for (const nlohmann::json& r : road.RequestsOf(290)) home.push_back(r);
    // The chair at column 3, row 2 is stored there, then placed at column 5; then the purchase.
    ASSERT_EQ(home.size(), 3u) << nlohmann::json(home).dump();
    EXPECT_EQ(home[0].value("operate", 0), 15);
    EXPECT_EQ(home[0].value("x", -1), 3);
    EXPECT_EQ(home[0].value("y", -1), 2);
    EXPECT_EQ(home[1].value("operate", 0), 14);
    EXPECT_EQ(home[1].value("x", -1), 5);
    EXPECT_EQ(home[1].value("y", -1), 2);
    EXPECT_EQ(home[2].value("operate", 0), 13);
    EXPECT_EQ(home[2].value("param", 0), 2);
    EXPECT_EQ(home[2].value("index", 0), 1);
}

// The residents against the same player: the house with its level and residents, a walk and a
// bubble, a ready resident collected, the work screen's bonus and the diary.
TEST(HomeDriveTest, HouseResidentsWorkAndDiary) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "home";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("home-residents.drive", true));
    std::vector<nlohmann::json> home;
    for (const nlohmann::json& r : road.RequestsOf(290)) home.push_back(r);
    // The only home request is the collection of the ready resident, hero 2.
    ASSERT_EQ(home.size(), 1u) << nlohmann::json(home).dump();
    EXPECT_EQ(home[0].value("operate", 0), 17);
    EXPECT_EQ(home[0].value("index", 0), 2);
}

// Fields and monument against the same player: the farm's levels and count, a breed of the
// empty field 4 answered with diamonds, and the monument's player list.
TEST(HomeDriveTest, FarmBreedAndMonument) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "home";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("home-farm.drive", true));
    std::vector<nlohmann::json> home;
    for (const nlohmann::json& r : road.RequestsOf(290)) home.push_back(r);
    ASSERT_EQ(home.size(), 2u) << nlohmann::json(home).dump();
    EXPECT_EQ(home[0].value("operate", 0), 2);
    EXPECT_EQ(home[0].value("param", -1), 3);
    EXPECT_EQ(home[0].value("index", -1), 0);
    EXPECT_EQ(home[1].value("operate", 0), 4);
}

// The pet against the same player: its find collected and told, its panel, a new name for
// blood essence, then a feeding.
TEST(HomeDriveTest, PetFindRenameAndFeed) {
    SandboxClient::Options options;
    options.timeout = std::chrono::seconds(120);
    options.player = "home";
    SandboxClient road(options);
    ASSERT_TRUE(road.PlayDriveFile("home-pet.drive", true));
    std::vector<nlohmann::json> home;
    for (const nlohmann::json& r : road.RequestsOf(290)) home.push_back(r);
    ASSERT_EQ(home.size(), 3u) << nlohmann::json(home).dump();
    EXPECT_EQ(home[0].value("operate", 0), 8);
    EXPECT_EQ(home[1].value("operate", 0), 9);
    EXPECT_EQ(home[1].value("cwName", ""), "阿花");
    EXPECT_EQ(home[2].value("operate", 0), 7);
}
