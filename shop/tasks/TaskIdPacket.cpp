/*
 * Appends the task id after the base fields; ordered_json keeps that order.
 */
#include "shop/tasks/TaskIdPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json TaskIdPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["taskId"] = taskId;
    return data;
}
