/*
 * Carries one request number for the boss event; the int constructor delegates to the default one
 * first, so pktId 299 is set either way.
 */
#pragma once
#include "core/BasePacket.h"

// The two-faced boss event's request.
class ShuangMianBossHuoDongPacket : public BasePacket {
public:
    static constexpr int GET_DATA = 1;
    static constexpr int GET_BOSS_DATA = 2;
    static constexpr int BATTLE = 3;
    static constexpr int GET_DAYLYREWARD = 4;

    ShuangMianBossHuoDongPacket() { pktId = 299; }
    explicit ShuangMianBossHuoDongPacket(int op) : ShuangMianBossHuoDongPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
};
