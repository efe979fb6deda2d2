#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

// The generic result message, pd 1004, as the panel manager reads it.
struct SuccessTipMessage {
    int successType = 0; // "a"
    int param1 = 0;      // "b"
    std::string param2;  // "c"
    int requestId = 0;   // "d"

    // A missing or mistyped key keeps its default and is logged.
    static SuccessTipMessage Parse(const nlohmann::json& msg);
};

// The success types of the result message.
struct TipTypeDefine {
    static constexpr int FENGHAO = -1;
    static constexpr int GET_REWARD = 1;
    static constexpr int BUY_GOLD = 2;
    static constexpr int CHANGE_NAME = 3;
    static constexpr int FRIEND_ADD_TEAM = 4;
    static constexpr int LEARN_TIANFU = 6;
    static constexpr int JIHUOMA_ERROR = 7;
    static constexpr int CHANGE_PASSWORD = 8;
    static constexpr int BUY_SUCCESS = 9;
    static constexpr int BUY_TILI = 10;
    static constexpr int BOSS_TIP = 11;
    static constexpr int FRIEND_TIP = 12;
    static constexpr int BIWU_TIP = 13;
    static constexpr int EMAIL_TIP = 14;
    static constexpr int JIHUOMA_TIP = 15;
    static constexpr int ACTIVE_TIP = 16;
    static constexpr int GROUP_BATTLE_TIP = 17;
    static constexpr int ROLE_LEVELUP = 18;
    static constexpr int JJC_TIP = 19;
    static constexpr int COST_TIP = 20;
    static constexpr int GROUP = 21;
    static constexpr int CHAT = 23;
    static constexpr int FORCE_OUT = 25;
    static constexpr int JIEQU_TIP = 26;
    static constexpr int PUBLIC_TIP = 27;
};
