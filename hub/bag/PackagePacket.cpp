/*
 * Puts operate, recordId and num after the base fields; ordered_json keeps that order.
 */
#include "hub/bag/PackagePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json PackagePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["recordId"] = recordId;
    data["num"] = num;
    return data;
}
