#pragma once
#include <string>

#include "core/BasePacket.h"

// The login request, sent on the frame after the socket opened. It signs with the default key
// over the time (not with the session key), since the server's key has not arrived yet.
// The account work adds the remaining fields of the request.
class LoginPacket : public BasePacket {
public:
    LoginPacket() { pktId = 0; }
    nlohmann::ordered_json GetData() override;

    std::string userName;
    int plat = 0;
    int year = 0;
    std::string chanelId;
};
