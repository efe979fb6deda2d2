#pragma once
#include <string>

#include "core/BasePacket.h"

// The one home request (290); "operate" says what is asked. Every key goes out on every
// request, the unused ones at 0 and "".
class JiaYuanPacket : public BasePacket {
public:
    static constexpr int kPktId = 290;
    static constexpr int LEVEL_UP = 1, BREED = 2, HARVEST = 3, FEIQIU_LIST = 4, FEIQIU_SUMMON = 5,
                         FEIQIU_TAP = 6, PET_FEED = 7, PET_COLLECT = 8, PET_NAME = 9, WORK_ADD = 10,
                         WORK_REMOVE = 11, VISIT = 12, BUY = 13, PLACE = 14, STORE = 15, LIKE = 16,
                         COLLECT_ONE = 17, HARVEST_ALL = 18, COLLECT_ALL = 19, USE_ITEM = 20, EXPAND = 21,
                         LEAVE_ITEM = 22, CLEAR_ITEM = 23;

    JiaYuanPacket() { pktId = kPktId; }
    explicit JiaYuanPacket(int op) : JiaYuanPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;
    // Sends the request through the game session.
    void Send();

    int operate = 0;
    int buildType = 0;
    int param = 0;
    int pos = 0; // never set by a sender
    std::string cwName;
    int index = 0;
    int x = 0;
    int y = 0;
    int r = 0; // never set by a sender
};
