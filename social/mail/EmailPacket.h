#pragma once
#include <string>

#include "core/BasePacket.h"

// The one mail request: read, claim, delete, send, or ask for the whole mailbox (operate 5).
class EmailPacket : public BasePacket {
public:
    static constexpr int READ = 1, GetReward = 2, DELETE = 3, SENDEMAIL = 4;
    static constexpr int kAll = 5;

    EmailPacket() { pktId = 29; }
    EmailPacket(int op, int mailId) : EmailPacket() {
        operate = op;
        id = mailId;
    }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int id = 0;
    std::string targetName, title, content;
};
