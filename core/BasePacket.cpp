#include "core/BasePacket.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"

BasePacket::~BasePacket() = default;

nlohmann::ordered_json BasePacket::GetData() {
    DataPool& pool = *DataPool::instance;
    pIndex = pool.GetPacketIndex(pktId);
    keyTime = int(pool.GetServerTime() / 1000);
    key = pool.GetKey(std::to_string(keyTime)).substr(0, 6);
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["pktId"] = pktId;
    data["keyTime"] = keyTime;
    data["key"] = key;
    data["pIn"] = pIndex;
    return data;
}

nlohmann::ordered_json HeatPacket::GetData() {
    showWaitingPanel = false;
    return BasePacket::GetData();
}
