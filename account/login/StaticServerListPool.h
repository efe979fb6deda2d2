#pragma once
#include <string>
#include <vector>

#include "core/StaticServerListVo.h"

// The server list: every entry of the downloaded or built-in list text, hidden legacy entries
// first, and the visible list of one server-list type, newest (last line) first.
class StaticServerListPool {
public:
    StaticServerListPool() = default;

    // Legacy entries unlocked on this device (preference flags exactly "true") for the build's platform.
    void AddExServer();
    // Skips the header line and every line of two characters or fewer; a line with fewer than
    // six columns or a non-number in an integer column is logged and skipped.
    void AddData(const std::vector<std::string>& lineArray);
    void GetStaticDataListVo(int platId);
    // The first entry of `datapool` with both values, or none.
    const StaticServerListVo* GetStaticDataVo(int platId, int serverId) const;
    int GetStaticDataMaxId(int platId);

    // One entry from its split columns; false when the columns do not make one.
    static bool FromColumns(const std::vector<std::string>& arr, StaticServerListVo& out);

    std::vector<StaticServerListVo> datapool;
    std::vector<StaticServerListVo> serverList;
    int maxServerId = 1;
    StaticServerListVo androidServer;
};
