/*
 * Feeds texts to the calculator and compares result texts, since operands and results are strings
 * throughout. Failure shows as an empty text plus one logged error, so the malformed cases check
 * both; division by zero is no failure and gives Infinity, -Infinity or NaN.
 */
#include <gtest/gtest.h>

#include "core/MakeJjcc.h"
#include "support/LogCapture.h"

TEST(MakeJjcc, EvaluatesWithPrecedenceAssociativityAndBrackets) {
    struct Case {
        const char* expr;
        const char* want;
    } cases[] = {
        {"1*2+3*4", "14"},      {"1+2*3", "7"},          {"2*3+4", "10"},
        {"2*3*4+5", "29"},      {"8-2-1", "5"},          {"8/4/2", "1"},
        {"2*3*4", "24"},        {"2*(3+4)", "14"},       {"(2+3)*4", "20"},
        {"(1+2)*(3-5)/4", "-1.5"}, {"((1+2))*3", "9"},   {"(5)", "5"},
        {"5", "5"},             {" 1 + 2 ", "3"},        {"7/2", "3.5"},
        {"1/3", "0.333333333333333"},
        {"1/3*3", "0.999999999999999"},  // each step goes through its 15-digit text
        {"0.1+0.2", "0.3"},     {"2.5e-1*4", "1"},       {"1e20*1e5", "1E+25"},
        {"0.00001*1", "1E-05"}, {"1/0", "Infinity"},     {"0-1/0", "-Infinity"},
        {"0/0", "NaN"},         {"1-1", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeJjcc::sizeyunsuan(c.expr), c.want) << c.expr;
    EXPECT_EQ(MakeJjcc::yunsuanjibie("1*2+3*4"), "14");
}

TEST(MakeJjcc, MalformedExpressionsAreLoggedAndGiveTheEmptyText) {
    for (const char* expr : {"", "-5+3", "1+", "*2", "1++2", "(1+2", "1+2)", "()", "2(3)", "(1)(2)",
                             "1+a", "1.2.3", "1 2"}) {
        // A fresh capture for each expression keeps the count at one per failure rather than a
        // running total.
        testsupport::LogCapture log;
        EXPECT_EQ(MakeJjcc::sizeyunsuan(expr), "") << expr;
        ASSERT_EQ(log.Errors().size(), 1u) << expr;
        EXPECT_NE(log.Errors()[0].find(std::string("malformed expression \"") + expr + "\""), std::string::npos)
            << log.Errors()[0];
    }
    testsupport::LogCapture log;
    EXPECT_EQ(MakeJjcc::yunsuanjibie("(1+2)*3"), "");  // no brackets at this level
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(MakeJjcc, SingleOperationsReadSignedOperands) {
    EXPECT_EQ(MakeJjcc::addMake("0.1", "0.2"), "0.3");
    // A leading minus is accepted here, although the expression -5+3 is malformed. Inside an
    // expression a negative value can still arise from a step: (1+2)*(3-5)/4 becomes 3*-2/4 and
    // gives -1.5.
    EXPECT_EQ(MakeJjcc::reduceMake("-1", "2"), "-3");
    EXPECT_EQ(MakeJjcc::multipliedMake("1.5", "-2"), "-3");
    EXPECT_EQ(MakeJjcc::divideMake("1", "0"), "Infinity");
    // The text a division by zero returns can be fed back as an operand.
    EXPECT_EQ(MakeJjcc::addMake("Infinity", "1"), "Infinity");
    testsupport::LogCapture log;
    EXPECT_EQ(MakeJjcc::addMake("x", "1"), "");
    EXPECT_EQ(MakeJjcc::divideMake("1", ""), "");
    EXPECT_EQ(log.Errors().size(), 2u);
}
