/*
 * Checks how the model merges successive updates into its three id lists, and that bad input costs
 * only the bad parts. Updates add to what is held: an empty list clears nothing, and a repeated id
 * keeps its first place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "ui/panels/OpenSystemModel.h"

TEST(OpenSystemModelTest, AppendsListsOnceInOrder) {
    OpenSystemModel model;
    model.Update(nlohmann::json::parse(R"({"pd":1081,"openIds":[7,101],"guankaIds":[3],"openBtns":[]})"));
    model.Update(nlohmann::json::parse(R"({"pd":1081,"openIds":[7],"guankaIds":[],"openBtns":[5]})"));
    EXPECT_EQ(model.openIds, (std::vector<int32_t>{7, 101}));
    model.AddOpenId(101);
    model.AddOpenId(9);
    EXPECT_EQ(model.openIds, (std::vector<int32_t>{7, 101, 9}));
    EXPECT_EQ(model.guankaIds, (std::vector<int32_t>{3}));
    EXPECT_EQ(model.openBtns, (std::vector<int32_t>{5}));
    EXPECT_TRUE(model.HasOpenId(101));
    EXPECT_FALSE(model.HasOpenId(5));
}

TEST(OpenSystemModelTest, MalformedPartsAreLoggedAndSkipped) {
    testsupport::LogCapture log;
    OpenSystemModel model;
    model.Update(nlohmann::json::parse(R"({"pd":1081,"openIds":[1,"x",2.5,3],"guankaIds":{},"openBtns":[4]})"));
    EXPECT_EQ(model.openIds, (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(model.guankaIds.empty());
    EXPECT_EQ(model.openBtns, (std::vector<int32_t>{4}));
    // At least one error for each fault: the string "x", the fraction 2.5, and an object where
    // guankaIds should be a list.
    EXPECT_GE(log.Errors().size(), 3u);
}
