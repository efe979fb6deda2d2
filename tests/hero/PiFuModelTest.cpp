/*
 * Checks how PiFuModel merges messages: a record replaces the whole list of the id it names, other
 * ids keep theirs, and a malformed record is dropped without harming its neighbours.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hero/growth/PiFuModel.h"

TEST(PiFuModelTest, EachRecordIsReplacedByItsTemplatesListAndOthersStay) {
    PiFuModel m;
    m.Update(nlohmann::json::parse(R"({"pifus":[{"a":10001,"b":[1,2]},{"a":10002,"b":[1]}]})"));
    const auto first = m.GetPiFu(10001);
    // Record 10003 starts with a valid 1, yet the "x" after it rejects the whole record.
    m.Update(nlohmann::json::parse(R"({"pifus":[{"a":10001,"b":[2]},{"a":"bad","b":[3]},{"a":10003,"b":[1,"x"]}]})"));
    ASSERT_EQ(m.pifus.size(), 2u); // the malformed elements add nothing
    EXPECT_EQ(m.GetPiFu(10001), first); // updated in place
    EXPECT_FALSE(m.Owns(10001, 1));
    EXPECT_TRUE(m.Owns(10001, 2));
    EXPECT_TRUE(m.Owns(10002, 1));
    EXPECT_FALSE(m.Owns(10003, 1));
    EXPECT_EQ(m.GetPiFu(99), nullptr);
    // A skin id of 2^64 - 1 (once -1) skips its record.
    m.Update(nlohmann::json::parse(R"({"pifus":[{"a":10002,"b":[18446744073709551615]}]})"));
    EXPECT_TRUE(m.Owns(10002, 1));
    EXPECT_FALSE(m.Owns(10002, -1));
}
