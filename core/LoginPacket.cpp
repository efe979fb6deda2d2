/*
 * Gathers device data when the packet is constructed, but takes the time and signs only in
 * GetData, so a packet that waits before sending still carries a fresh key.
 */
#include "core/LoginPacket.h"

#include <nlohmann/json.hpp>
#include <sys/utsname.h>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"

namespace {
std::string OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}
} // namespace

LoginPacket::LoginPacket() {
    pktId = 0;
    passWord = GameSettings::Instance().GetString("loginPassword");
    userName = passWord;
    if (const GameMain* gm = GameMain::instance) {
        idfa = gm->imei;
        caid = gm->caid;
    }
    osVer = OperatingSystem();
}

bool LoginPacket::IsGuestName(const std::string& name) {
    // 3 + 7 + 2 characters: the size test runs first, so both compares stay in range; the middle
    // seven are not checked.
    return name.size() == 12 && name.compare(0, 3, "ten") == 0 && name.compare(10, 2, "vk") == 0;
}

nlohmann::ordered_json LoginPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    DataPool& pool = *DataPool::instance;
    // The same keyTime is signed and sent, so both uses must keep one value. DataPool::instance
    // must exist by now.
    keyTime = int(pool.GetServerTime() / 1000);
    key = pool.GetLoginKey(pool.defaultKey, keyTime, "", "").substr(0, 6);
    const GameMain* gm = GameMain::instance;
    const bool youke = gm && IsGuestName(gm->userName) && IsGuestName(gm->loginName);
    data["keyTime"] = keyTime;
    data["key"] = key;
    data["userName"] = userName;
    data["passWord"] = passWord;
    data["plat"] = plat;
    data["youke"] = youke;
    data["idfa"] = idfa;
    data["caid"] = caid;
    data["osVer"] = osVer;
    data["chanelId"] = chanelId;
    data["year"] = year;
    return data;
}
