/*
 * Defines the squad management request, in which one packet shape serves all operations and the
 * operate code selects what the number and the text mean. Callers normally pass a code to Send,
 * which builds the packet and hands it on.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// Squad management (45): every operate sends all three keys, the unused ones at 0 and "".
class ZuDuiPacket : public BasePacket {
public:
    static constexpr int kPktId = 45;
    // These codes travel to the server as "operate", so their numbers must stay as they are.
    static constexpr int GET_LIST = 1;
    static constexpr int CREATE_GROUP = 2;
    static constexpr int GET_GROUP_INFO = 3;
    static constexpr int REQUEST_IN = 4;
    static constexpr int REQUEST_OUT = 5;
    static constexpr int AGREE_IN = 6;
    static constexpr int REFUSE_IN = 7;
    static constexpr int CHANGE_DESC = 8;
    static constexpr int FORCE_OUT = 9;
    static constexpr int CHANGE_GROUP_NAME = 10;
    static constexpr int FIND_GROUP = 11;
    static constexpr int LEADER_CHANGE = 12;
    static constexpr int CLEAR_REQUEST_LIST = 13;
    static constexpr int CANCEL_REQUEST_IN = 14;
    static constexpr int RenMing = 15;
    static constexpr int CheXiao = 16;
    static constexpr int CHANGE_SHENHE_TYPE = 17;

    ZuDuiPacket() { pktId = kPktId; }
    // Delegates to the default constructor so that the packet id is set here too. Being explicit,
    // it keeps a bare int from turning into a packet.
    explicit ZuDuiPacket(int op, int p = 0, std::string s = {}) : ZuDuiPacket() {
        operate = op;
        param = p;
        paramString = std::move(s);
    }
    nlohmann::ordered_json GetData() override;
    // Sends one request through the game session.
    static void Send(int op, int p = 0, std::string s = {});

    int operate = 0;
    int param = 0;
    std::string paramString;
};
