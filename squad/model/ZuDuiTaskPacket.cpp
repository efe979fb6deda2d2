/*
 * Adds the operate code, task id and hero list to the base packet's data.
 */
#include "squad/model/ZuDuiTaskPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZuDuiTaskPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["taskId"] = taskId;
    data["heros"] = heros;
    return data;
}
