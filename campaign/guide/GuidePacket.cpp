/*
 * Adds the guideId field to the data that BasePacket builds.
 */
#include "campaign/guide/GuidePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json GuidePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["guideId"] = guideId;
    return data;
}
