/*
 * Adds the mail fields to the base packet's JSON, the unused ones included, for every operation.
 */
#include "social/mail/EmailPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EmailPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    data["targetName"] = targetName;
    data["title"] = title;
    data["content"] = content;
    return data;
}
