/*
 * Evaluates text arithmetic in one pass from left to right, with operands and operators on
 * separate stacks. Operands stay text: Apply parses two of them, calculates in double and writes
 * the result back as text, which is where each rounding happens. The four single operations go
 * straight to Apply, while both expression calls share Evaluate. An empty string is the failure
 * signal throughout, and Write never produces one.
 */
#include "core/MakeJjcc.h"

#include "platform/runtime/Log.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Length of a decimal number at the start of s (digits, optional point and fraction, optional
// exponent), 0 when there is none. No sign: in an expression a sign is an operator.
size_t NumberLength(std::string_view s) {
    // digits counts both sides of the point, so "5." and ".5" are numbers but "." alone is not.
    size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is taken only when a digit follows: "2e" has length 1, and the caller then
        // meets the "e" by itself.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// An operand text: optional sign, then a decimal number, or the texts results use for
// infinities and not-a-number; spaces around it are allowed.
std::optional<double> ReadNumber(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    // Tested before the sign is split off, so a signed "NaN" is refused.
    if (s == "NaN") return std::nan("");
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return negative ? -HUGE_VAL : HUGE_VAL;
    // The whole body must match. This keeps out forms that strtod would accept by itself, such as
    // "0x10", where only the "0" counts as a number.
    if (body.empty() || NumberLength(body) != body.size()) return std::nullopt;
    return std::strtod(std::string(s).c_str(), nullptr);
}

std::string Write(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise print as "-0".
    if (v == 0) return "0";
    char text[40];
    // Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    std::snprintf(text, sizeof text, "%.15g", v);
    std::string out(text);
    for (char& c : out) {
        if (c == 'e') c = 'E';
    }
    return out;
}

std::string Fail(const std::string& what) {
    plat::Log::Error("MakeJjcc: " + what);
    return {};
}

int Rank(char op) { return op == '*' || op == '/' ? 2 : 1; }
} // namespace

std::string MakeJjcc::Apply(char op, const std::string& a, const std::string& b) {
    auto x = ReadNumber(a), y = ReadNumber(b);
    // When x was read, b must be the bad one; when both are bad, a is named.
    if (!x || !y) return Fail("operand \"" + (x ? b : a) + "\" is not a number");
    switch (op) {
    case '+': return Write(*x + *y);
    case '-': return Write(*x - *y);
    case '*': return Write(*x * *y);
    // Division by zero is no failure: 1/0 gives "Infinity" and 0/0 "NaN", and ReadNumber accepts
    // both in later steps.
    default: return Write(*x / *y);
    }
}

std::string MakeJjcc::addMake(const std::string& a, const std::string& b) { return Apply('+', a, b); }
std::string MakeJjcc::reduceMake(const std::string& a, const std::string& b) { return Apply('-', a, b); }
std::string MakeJjcc::multipliedMake(const std::string& a, const std::string& b) { return Apply('*', a, b); }
std::string MakeJjcc::divideMake(const std::string& a, const std::string& b) { return Apply('/', a, b); }

std::string MakeJjcc::yunsuanjibie(const std::string& s) { return Evaluate(s, false); }
std::string MakeJjcc::sizeyunsuan(const std::string& s) { return Evaluate(s, true); }

std::string MakeJjcc::Evaluate(const std::string& s, bool brackets) {
    // Operator precedence over two stacks; iterative, so deep brackets cannot exhaust the stack.
    std::vector<std::string> values;
    std::vector<char> ops;
    auto malformed = [&s](const std::string& why, size_t at) {
        return Fail("malformed expression \"" + s + "\": " + why + " at position " + std::to_string(at));
    };
    // Replaces the top two values with their result. The right operand was pushed last, so it
    // comes off first: for 7-2, b is 2 and a is 7. Returns false when Apply failed.
    auto reduce = [&]() -> bool {
        char op = ops.back();
        ops.pop_back();
        std::string b = std::move(values.back());
        values.pop_back();
        std::string a = std::move(values.back());
        values.back() = Apply(op, a, b);
        return !values.back().empty();
    };
    // True at the start, after an operator and after "(". Checking it at each token ensures that
    // every stacked operator has two values when reduce runs.
    bool wantOperand = true;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (IsSpace(c)) {
            ++i;
            continue;
        }
        // Numbers carry no sign here, so "-3" stops at the "-" with a missing operand.
        if (size_t n = NumberLength(std::string_view(s).substr(i))) {
            if (!wantOperand) return malformed("number after a number", i);
            values.push_back(s.substr(i, n));
            wantOperand = false;
            i += n;
            continue;
        }
        if (c == '+' || c == '-' || c == '*' || c == '/') {
            if (wantOperand) return malformed(std::string("operand missing before \"") + c + "\"", i);
            // The >= makes equal ranks run left to right: 8-3-2 becomes 5-2, then 3. In 2+3*4 the
            // "+" ranks lower and waits, giving 14. An open bracket stops the loop, so Rank never
            // sees one.
            while (!ops.empty() && ops.back() != '(' && Rank(ops.back()) >= Rank(c)) {
                if (!reduce()) return {};
            }
            ops.push_back(c);
            wantOperand = true;
        } else if (brackets && c == '(') {
            if (!wantOperand) return malformed("\"(\" after an operand", i);
            ops.push_back(c);
        } else if (brackets && c == ')') {
            if (wantOperand) return malformed("operand missing before \")\"", i);
            while (!ops.empty() && ops.back() != '(') {
                if (!reduce()) return {};
            }
            if (ops.empty()) return malformed("\")\" without \"(\"", i);
            // Removes the matching "(". wantOperand stays false, since the finished bracket counts
            // as one operand.
            ops.pop_back();
        } else {
            return malformed(std::string("unexpected \"") + c + "\"", i);
        }
        ++i;
    }
    // Also catches empty or blank text, so values holds at least one entry below.
    if (wantOperand) return malformed("operand missing at the end", s.size());
    while (!ops.empty()) {
        if (ops.back() == '(') return malformed("\"(\" not closed", s.size());
        if (!reduce()) return {};
    }
    // A lone number is written the way results are.
    return Write(*ReadNumber(values.back()));
}
