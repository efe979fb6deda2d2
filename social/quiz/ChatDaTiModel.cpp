/*
 * Takes in the quiz state from single-letter keys and writes its sums as text.
 */
#include "social/quiz/ChatDaTiModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void ChatDaTiModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Reads go into a local object, so a throw from any of them skips the assignment at the end.
    ChatDaTiModel next;
    next.answer1_num1 = r.Int32("a");
    next.answer1_num2 = r.Int32("b");
    next.answer1_jia = r.Int32("c");
    next.answer2_num1 = r.Int32("d");
    next.answer2_num2 = r.Int32("e");
    next.answer2_jia = r.Int32("f");
    next.answer3_num1 = r.Int32("g");
    next.answer3_num2 = r.Int32("h");
    next.answer3_jia = r.Int32("i");
    next.ok = r.Bool("j");
    next.jihui = r.Int32("k");
    *this = next;
}

std::string ChatDaTiModel::Question(int k) const {
    // With 12, 7 and an operator of 1 this gives "12-7=".
    auto sum = [](int32_t a, int32_t b, int32_t jia) { return std::to_string(a) + (jia == 0 ? "+" : "-") + std::to_string(b) + "="; };
    switch (k) {
    case 1: return sum(answer1_num1, answer1_num2, answer1_jia);
    case 2: return sum(answer2_num1, answer2_num2, answer2_jia);
    case 3: return sum(answer3_num1, answer3_num2, answer3_jia);
    // A number outside 1..3 gives an empty string.
    default: return {};
    }
}
