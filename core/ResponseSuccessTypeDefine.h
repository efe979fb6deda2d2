/*
 * Names the values that ResponseSuccessData keeps in successType. That field is filled with
 * whatever 32-bit integer the message holds, without a check against this list, so code that
 * branches on it must expect other values. The numbers come from the message, so renumbering one
 * here would break the match.
 */
#pragma once

// Outcome types of the generic result message (pd 1004, "a").
class ResponseSuccessTypeDefine {
public:
    static constexpr int GET_REWARD = 1;
    static constexpr int BUY_GOLD = 2;
    static constexpr int CHANGE_NAME = 3;
    static constexpr int FRIEND_ADD_TEAM = 4;
    static constexpr int GET_EMAIL_INFO = 5;
    static constexpr int LEARN_TIANFU = 6;
    static constexpr int JIHUOMA_ERROR = 7;
    static constexpr int CHANGE_PASSWORD = 8;
    static constexpr int BUY_SUCCESS = 9;
    static constexpr int ADD_FRIEND = 10;
    static constexpr int JINGYAN = 11;
    static constexpr int CHOUJIANG = 12;
    static constexpr int BUY_BATTLE_EQUIP_SUCCESS = 13;
    static constexpr int SELL_BATTLE_EQUIP_SUCCESS = 14;
    static constexpr int SHIP_UP_SUCCESS = 15;
    static constexpr int LOOK_FRIEND = 16;
    static constexpr int GET_FUWEN = 17;
    static constexpr int FENJIE_FUWEN = 18;
    // 19 has no name here, nor have 24 and 29, so the values cannot be used as a gapless index.
    static constexpr int CHONGZHI = 20;
    static constexpr int GROUP = 21;
    static constexpr int BATTLE_REWARD = 22;
    static constexpr int HERO_STAR = 23;
    static constexpr int YISHIYONG = 25; // kicked out: its buttons log out
    static constexpr int BATTLE_SERVER_ERROR = 26;
    static constexpr int BATTLE_WUJING_REWARD = 27;
    static constexpr int LINGDI = 28;
    // The PAY_ outcomes run without a gap from 30 to 37.
    static constexpr int PAY_JIJIN = 30;
    static constexpr int PAY_YUEKA = 31;
    static constexpr int PAY_ZSK = 32;
    static constexpr int PAY_LEIJIXIAOFEI = 33;
    static constexpr int PAY_SHOUCHONG = 34;
    static constexpr int PAY_MEIRICHONG = 35;
    static constexpr int PAY_XIAOFEI = 36;
    static constexpr int PAY_RANK = 37;
};
