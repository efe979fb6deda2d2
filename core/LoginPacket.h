#pragma once
#include <string>

#include "core/BasePacket.h"

// The login request, the first request of every game-server connection. It signs with the
// default key over the time (not with the session key), since the server's key has not arrived
// yet. The sender sets userName, plat, year and chanelId; the rest comes from the device.
class LoginPacket : public BasePacket {
public:
    LoginPacket();
    nlohmann::ordered_json GetData() override;

    // The account server's guest names: "ten", seven characters, "vk" (12 in all).
    static bool IsGuestName(const std::string& name);

    std::string userName;
    std::string passWord; // the shared login-request password of the build (a setting)
    int plat = 0;
    std::string idfa;
    std::string caid;
    std::string osVer;
    std::string chanelId = "0";
    int year = 99;
};
