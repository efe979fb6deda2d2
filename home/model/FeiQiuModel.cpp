/*
 * Builds the complete list from "roles" before replacing the old one.
 */
#include "home/model/FeiQiuModel.h"

#include <nlohmann/json.hpp>

#include "home/model/HomeMsg.h"

void FeiQiuModel::Update(const nlohmann::json& message) {
    roleVos = HomeMsg::Records<FeiQiuVo>(message, "roles");
}
