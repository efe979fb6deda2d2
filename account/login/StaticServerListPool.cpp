/*
 * Builds the server list in datapool from unlocked legacy entries and from comma-separated text,
 * and answers lookups on it. AddExServer and AddData both append without looking for duplicates,
 * so the order of the calls decides which entry GetStaticDataVo finds first. GetStaticDataListVo
 * copies one platform's entries into serverList for display.
 */
#include "account/login/StaticServerListPool.h"

#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/text/ParseWhole.h"
#include "platform/text/Split.h"

namespace {

// Trims spaces only; " 35001 " is read as 35001, but a tab or carriage return stays in the text to
// be parsed.
bool ReadInt(const std::string& text, int& out) {
    std::string_view v(text);
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return plat::ParseWhole(v, out);
}

struct Legacy {
    // Compared with the build's platform to select the entry; it is not the platId the entry gets
    // in the pool.
    int plat;
    int serverId;
    const char* name;
    int port;
    int payport;
    int zhenying;
    const char* flag; // which of the two unlock flags
};

// The hosts and the flags' preference keys are settings: only the operators know them.
constexpr Legacy kLegacy[] = {
    {2, 6, "天启位面", 35001, 36001, 1, "first"},        {2, 9, "费伦位面(安卓)", 35001, 36001, 2, "first"},
    {2, 10, "费伦子位面", 35003, 36003, 2, "first"},     {2, 12, "天启子位面", 35001, 36001, 1, "first"},
    {0, 8, "费伦位面(IOS)", 35004, 36004, 2, "second"},
};

} // namespace

bool StaticServerListPool::FromColumns(const std::vector<std::string>& arr, StaticServerListVo& out) {
    // Filled separately and moved to out at the end, so a rejected line leaves the caller's entry
    // unchanged.
    StaticServerListVo vo;
    if (arr.size() < 6) return false;
    if (!ReadInt(arr[0], vo.platId) || !ReadInt(arr[1], vo.serverId) || !ReadInt(arr[4], vo.port) ||
        !ReadInt(arr[5], vo.payport))
        return false;
    vo.serverName = arr[2];
    vo.ip = arr[3];
    if (arr.size() > 8 && !ReadInt(arr[8], vo.zhenying)) return false;
    // Columns 6 and 7 are not read. An empty column 9 keeps the default zhanqu, whereas column 8
    // is parsed whenever it is present.
    if (arr.size() > 9 && !arr[9].empty() && !ReadInt(arr[9], vo.zhanqu)) return false;
    out = std::move(vo);
    return true;
}

void StaticServerListPool::AddExServer() {
    const int plat = GameMain::instance ? static_cast<int>(GameMain::instance->platId) : 2;
    GameSettings& s = GameSettings::Instance();
    for (const Legacy& l : kLegacy) {
        if (l.plat != plat) continue;
        const std::string flagKey = s.GetString(std::string("legacyServerFlag.") + l.flag);
        // An unset key setting unlocks nothing, and the stored flag must match "true" exactly.
        if (flagKey.empty() || localStorage::getItem(flagKey) != "true") continue;
        StaticServerListVo vo;
        vo.platId = 0;
        vo.serverId = l.serverId;
        vo.serverName = l.name;
        vo.ip = s.GetString(std::string("legacyServerHost.") + std::to_string(l.serverId));
        vo.port = l.port;
        vo.payport = l.payport;
        vo.zhenying = l.zhenying;
        vo.zhanqu = 1;
        datapool.push_back(vo);
        // Each added entry overwrites the one before: with the "first" flag set on platform 2,
        // servers 6, 9, 10 and 12 join the pool and androidServer ends as 12.
        androidServer = vo;
    }
}

void StaticServerListPool::AddData(const std::vector<std::string>& lineArray) {
    for (size_t i = 1; i < lineArray.size(); ++i) {
        std::string line = lineArray[i];
        if (line.size() <= 2) continue;
        // Done before the split, since a carriage return left on the last column would keep it
        // from parsing as a number.
        std::erase(line, '\r');
        StaticServerListVo vo;
        if (!FromColumns(plat::Split(line, ","), vo)) {
            plat::Log::Error("StaticServerListPool: server list line " + std::to_string(i + 1) + " skipped: " + line);
            continue;
        }
        datapool.push_back(std::move(vo));
    }
}

// Rebuilds serverList from scratch with copies, so later changes to datapool show up only after
// another call.
void StaticServerListPool::GetStaticDataListVo(int platId) {
    serverList.clear();
    for (auto it = datapool.rbegin(); it != datapool.rend(); ++it)
        if (it->platId == platId) serverList.push_back(*it);
}

// The pointer refers into datapool; adding entries can move them, so it should not be kept across
// AddData or AddExServer.
const StaticServerListVo* StaticServerListPool::GetStaticDataVo(int platId, int serverId) const {
    for (const StaticServerListVo& vo : datapool)
        if (vo.platId == platId && vo.serverId == serverId) return &vo;
    return nullptr;
}

int StaticServerListPool::GetStaticDataMaxId(int platId) {
    // maxServerId starts at 1, so a first call for a platform without entries returns 1.
    for (auto it = datapool.rbegin(); it != datapool.rend(); ++it)
        if (it->platId == platId && it->serverId > maxServerId) maxServerId = it->serverId;
    return maxServerId;
}
