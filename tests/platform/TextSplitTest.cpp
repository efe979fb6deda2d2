#include <gtest/gtest.h>

#include "platform/text/Split.h"

#include <string>
#include <vector>

// The screens index the pieces by position ("type|id|count", "chapter-level"), so an empty piece
// must keep its place rather than vanish.
TEST(TextSplit, EmptyPiecesKeepTheirPlace) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* sep;
        V pieces;
    } cases[] = {
        {"", "|", {""}},
        {"a", "|", {"a"}},
        {"a|", "|", {"a", ""}},
        {"|a", "|", {"", "a"}},
        {"a||b", "|", {"a", "", "b"}},
        {"1-2-3", "-", {"1", "2", "3"}},
        {"xABCDEyABCDE", "ABCDE", {"x", "y", ""}}, // a separator of several characters
        {"a|b", "", {"a|b"}},                       // no separator: the whole text
    };
    for (const Case& c : cases) EXPECT_EQ(plat::Split(c.text, c.sep), c.pieces) << '"' << c.text << '"';
}
