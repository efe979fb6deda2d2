#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// The three sums that guard the squad recruitment channel (pd 1112), the chances left and
// whether the test is passed.
class ChatDaTiModel {
public:
    static constexpr int kPd = 1112;

    // A missing or ill-typed key throws MessageError with the model unchanged.
    void Update(const nlohmann::json& msg);
    // "12+7=": sum k (1..3); an operator of 0 adds, any other subtracts.
    std::string Question(int k) const;

    int32_t answer1_num1 = 0, answer1_num2 = 0, answer1_jia = 0;
    int32_t answer2_num1 = 0, answer2_num2 = 0, answer2_jia = 0;
    int32_t answer3_num1 = 0, answer3_num2 = 0, answer3_jia = 0;
    bool ok = false;
    int32_t jihui = 5;
};
