/*
 * Adds the three answers to the base packet's JSON in question order.
 */
#include "social/quiz/ChatDaTiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChatDaTiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["answer1"] = answer1;
    data["answer2"] = answer2;
    data["answer3"] = answer3;
    return data;
}
