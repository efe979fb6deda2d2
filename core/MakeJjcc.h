#pragma once
#include <string>

// Arithmetic written as text: decimal numbers, + - * /, brackets; results as text with up to
// 15 significant digits. Every intermediate result is rounded through its text, as the game
// shows it. A malformed expression or operand is logged and gives the empty text.
class MakeJjcc {
public:
    static std::string addMake(const std::string& a, const std::string& b);
    static std::string reduceMake(const std::string& a, const std::string& b);
    static std::string multipliedMake(const std::string& a, const std::string& b);
    static std::string divideMake(const std::string& a, const std::string& b);

    // An expression without brackets: * and / before + and -, each left to right.
    static std::string yunsuanjibie(const std::string& s);
    // The same with brackets.
    static std::string sizeyunsuan(const std::string& s);

private:
    static std::string Evaluate(const std::string& s, bool brackets);
    static std::string Apply(char op, const std::string& a, const std::string& b);
};
