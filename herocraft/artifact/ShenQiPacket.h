#pragma once
#include "core/BasePacket.h"

// An artifact request; all five fields always go out, a field the sender leaves keeps its
// default. Operates: 1 start the unlock task, 2 activate, 3 level a component by `num`,
// 4 reroll a component, 5 abandon the task, 6 put another main-role artifact in use.
class ShenQiPacket : public BasePacket {
public:
    static constexpr int kPktId = 266;
    static constexpr int OPERATE_START = 1;
    static constexpr int OPERATE_JIHUO = 2;
    static constexpr int OPERATE_LEVELUP = 3;
    static constexpr int OPERATE_FLESH = 4;
    static constexpr int OPERATE_FANGQI = 5;
    static constexpr int OPERATE_USE = 6;
    ShenQiPacket() { pktId = kPktId; }
    explicit ShenQiPacket(int op) : ShenQiPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int heroTemplateId = 80000001;
    int pos = 0;
    int sqId = 1;
    int num = 1;
};
