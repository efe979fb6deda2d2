#pragma once
#include "core/BasePacket.h"

// The one claim request of every recharge-related reward, told apart by its operate code; the
// server answers with a new payment state (pd 1054).
class ShouChongPacket : public BasePacket {
public:
    static constexpr int SHOUCHONG = 1;             // the first-recharge reward
    static constexpr int YUEKA = 2;                 // today's month-card reward
    static constexpr int JIKA = 3;                  // today's quarter-card reward
    static constexpr int ZSKA = 4;                  // today's permanent-card reward
    static constexpr int DANCHONG_EVERYDAY = 6;     // the daily single-recharge reward
    static constexpr int QIANDAO = 7;               // the sign-in reward
    static constexpr int LINKLOGIN = 8;             // the continuous-login reward
    static constexpr int BUYJIJIN = 9;              // buying the fund
    static constexpr int JIJINREWARD = 10;          // the fund reward
    static constexpr int BUYCHENGZHANGJIHUA = 11;   // buying the growth plan
    static constexpr int CHENGZHANGJIHUAREWARD = 12; // a growth-plan step
    static constexpr int DANCHONG = 13;             // a single-recharge reward
    static constexpr int LEICHONG = 14;             // a cumulative-recharge reward; id = its amount
    static constexpr int LEIXIAO = 15;              // a cumulative-spending reward
    static constexpr int VIP = 16;                  // a VIP reward
    static constexpr int SHARE = 17;                // the share reward

    ShouChongPacket() { pktId = 35; }
    ShouChongPacket(int oprate, int id) : ShouChongPacket() {
        this->oprate = oprate;
        this->id = id;
    }
    nlohmann::ordered_json GetData() override;

    int oprate = SHOUCHONG;
    int id = 0;
};
