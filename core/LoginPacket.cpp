#include "core/LoginPacket.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"

nlohmann::ordered_json LoginPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    DataPool& pool = *DataPool::instance;
    keyTime = int(pool.GetServerTime() / 1000);
    key = pool.GetLoginKey(pool.defaultKey, keyTime, "", "").substr(0, 6);
    data["keyTime"] = keyTime;
    data["key"] = key;
    data["userName"] = userName;
    data["plat"] = plat;
    data["chanelId"] = chanelId;
    data["year"] = year;
    return data;
}
