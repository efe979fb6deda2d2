/*
 * Pins the JSON layer at its three edges: the exact bytes the writer emits, what the parser
 * reports for bad text, and which values the typed getters accept. Most tests are tables of inputs
 * and expected results, so a new edge case is usually one more row. Damaged UTF-8 is expected to
 * become U+FFFD both when writing and when parsing, not to fail the call.
 */
#include <gtest/gtest.h>

#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

using nlohmann::json;
using nlohmann::ordered_json;

TEST(JsonWriter, RequestIsCompactKeepsKeyOrderAndEscapesOutsidePrintableAscii) {
    ordered_json request;
    request["pktId"] = 1;
    request["t"] = "\xE4\xB8\xAD\x7F";  // 中 and DEL
    EXPECT_EQ(plat::JsonWriter::Write(request), R"({"pktId":1,"t":"\u4e2d\u007f"})");

    // zeta goes in before alpha, so a writer that sorted its keys would fail here.
    ordered_json later;
    later["zeta"] = -3;
    later["alpha"] = ordered_json::array({true, nullptr, 2.5, ordered_json::object()});
    later["\xE5\x90\x8D"] = "x";  // a key outside ASCII is escaped like a value
    EXPECT_EQ(plat::JsonWriter::Write(later),
              R"({"zeta":-3,"alpha":[true,null,2.5,{}],"\u540d":"x"})");
}

// The emoji row, U+1F600, shows the pair arithmetic: less 0x10000 it is 0xF600, whose upper ten
// bits give d83d and lower ten de00. A cut-off but so far valid sequence becomes one U+FFFD, while
// bytes that can form no character are replaced one by one.
TEST(JsonWriter, StringEscapes) {
    struct Case {
        std::string text, written;
    } cases[] = {
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x00\x01\x1F", 3), R"("\u0000\u0001\u001f")"},
        {" ~", R"(" ~")"},
        {"\xC3\xA9\xEF\xBF\xBF", R"("\u00e9\uffff")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},           // astral: surrogate pair
        {"a\xFF" "b", R"("a\ufffdb")"},                        // invalid byte replaced
        {"\xE4\xB8", R"("\ufffd")"},                           // cut-off sequence
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},           // encoded surrogate is invalid
        {"\xC0\xAF", R"("\ufffd\ufffd")"},                     // overlong form
    };
    for (const auto& c : cases) {
        // AppendString adds to what the string already holds, so each case starts with an empty
        // one.
        std::string out;
        plat::JsonWriter::AppendString(out, c.text);
        EXPECT_EQ(out, c.written) << "for " << c.written;
    }
}

// The offset is the zero-based position of the byte that broke the parse, or the text's length
// when it ends too soon: in {"a":1,} the brace at 7 is at fault, while [1,2 ends at 4.
TEST(JsonParse, BadTextIsReportedWithOffsetNotThrown) {
    struct Case {
        std::string text;
        std::size_t offset;
    } cases[] = {
        {"", 0},
        {"{\"a\":1,}", 7},
        {"[1,2", 4},
        {"{\"pd\":10x}", 8},
        {"nul", 3},
    };
    for (const auto& c : cases) {
        plat::JsonError error;
        std::optional<json> parsed;
        EXPECT_NO_THROW(parsed = plat::JsonParse(c.text, &error)) << c.text;
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_EQ(error.offset, c.offset) << c.text << ": " << error.Text();
        EXPECT_FALSE(error.what.empty());
        EXPECT_NE(error.Text().find("at offset"), std::string::npos);
    }
    EXPECT_FALSE(plat::JsonParse("{]"));  // no error record asked for
}

TEST(JsonParse, GoodTextAndInvalidUtf8InsideAString) {
    const auto ok = plat::JsonParse(R"({"pd":1004,"a":[1,"x"]})");
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["pd"], 1004);
    const auto damaged = plat::JsonParse("{\"name\":\"a\xFF\"}");
    ASSERT_TRUE(damaged);
    EXPECT_EQ((*damaged)["name"], "a\xEF\xBF\xBD");
}

// The rows over and under lie one past each int32 limit; a plain narrowing cast would wrap
// 2147483648 to -2147483648 and report success.
TEST(JsonGet, TypedReadsCheckTypeAndWidth) {
    const json m = json::parse(R"({"i":7,"max":2147483647,"min":-2147483648,"over":2147483648,
        "under":-2147483649,"u64":18446744073709551615,"f":1.5,"s":"12","b":true,"n":null,
        "arr":[1],"obj":{}})");
    struct Case {
        const char* key;
        bool ok;
        int32_t value;
    } cases[] = {{"i", true, 7},        {"max", true, INT32_MAX}, {"min", true, INT32_MIN},
                 {"over", false, 0},    {"under", false, 0},      {"u64", false, 0},
                 {"f", false, 0},       {"s", false, 0},          {"b", false, 0},
                 {"n", false, 0},       {"missing", false, 0}};
    for (const auto& c : cases) {
        // A marker that no row expects, so a getter that writes zero before failing is caught.
        int32_t out = -99;
        EXPECT_EQ(plat::GetInt32(m, c.key, out), c.ok) << c.key;
        EXPECT_EQ(out, c.ok ? c.value : -99) << c.key << ": unchanged on failure";
    }
    int64_t wide = 0;
    EXPECT_TRUE(plat::GetInt64(m, "over", wide));
    EXPECT_EQ(wide, 2147483648LL);
    EXPECT_FALSE(plat::GetInt64(m, "u64", wide));

    float f = 0;
    EXPECT_TRUE(plat::GetFloat(m, "f", f));
    EXPECT_EQ(f, 1.5f);
    // An integer is accepted as a float, though 1.5 was refused as an integer above.
    EXPECT_TRUE(plat::GetFloat(m, "i", f));
    EXPECT_FALSE(plat::GetFloat(m, "s", f));
    std::string s;
    EXPECT_TRUE(plat::GetString(m, "s", s));
    EXPECT_EQ(s, "12");
    EXPECT_FALSE(plat::GetString(m, "i", s));
    bool b = false;
    EXPECT_TRUE(plat::GetBool(m, "b", b));
    EXPECT_FALSE(plat::GetBool(m, "i", b));
    EXPECT_NE(plat::GetArray(m, "arr"), nullptr);
    EXPECT_EQ(plat::GetArray(m, "obj"), nullptr);
    EXPECT_NE(plat::GetObject(m, "obj"), nullptr);
    // With an array as the root the read reports failure instead of throwing; the last argument is
    // just a spare int32 to write to.
    EXPECT_FALSE(plat::GetInt32(json::array({1}), "i", cases[0].value));  // not an object
}
