#pragma once
#include <string>

// One entry of the server list: the chosen game server is GameMain.serverVo. The sign-in work
// fills it from the list's lines.
struct StaticServerListVo {
    int platId = 0;
    int serverId = 0;
    std::string serverName;
    std::string ip;
    int port = 0;
    int payport = 0;
    int zhenying = 0;
    int zhanqu = 1;
};
