/*
 * Adds the three request fields to the ordered data the base packet builds.
 */
#include "pvp/monizhan/model/MoNiZhanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json MoNiZhanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["camp"] = camp;
    data["num"] = num;
    return data;
}
