/*
 * Adds the run's result to the base fields; a distance of 1234.9 is written as 1234.0.
 */
#include "minigame/data/FeiJiBattlePacket.h"

#include <cmath>

#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiBattlePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["distance"] = std::floor(double(distance));
    data["youxiangNum"] = youxiangNum;
    data["jiasuNum"] = jiasuNum;
    return data;
}
