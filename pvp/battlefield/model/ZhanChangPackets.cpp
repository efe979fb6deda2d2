/*
 * Builds the request bodies: each GetData takes the base packet's fields and adds its own to an
 * ordered object, which keeps insertion order.
 */
#include "pvp/battlefield/model/ZhanChangPackets.h"

#include <nlohmann/json.hpp>

template <int Pkt>
nlohmann::ordered_json ZhanChangDataPacketT<Pkt>::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["serverId"] = serverId;
    return data;
}

template <int Pkt>
nlohmann::ordered_json ZhanChangBuZhenPacketT<Pkt>::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["duiwu"] = duiwu;
    return data;
}

template <int Pkt>
nlohmann::ordered_json ZhanChangPacketT<Pkt>::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    return data;
}

nlohmann::ordered_json KuangYeZhanChangRewardPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["rewardId"] = rewardId;
    return data;
}

// The template bodies are defined only in this source file, so each packet id used elsewhere needs
// its instantiation here or linking fails.
template class ZhanChangDataPacketT<313>;
template class ZhanChangDataPacketT<320>;
template class ZhanChangBuZhenPacketT<314>;
template class ZhanChangBuZhenPacketT<321>;
template class ZhanChangPacketT<315>;
template class ZhanChangPacketT<322>;
