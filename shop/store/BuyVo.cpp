/*
 * Updates two purchase counters from one message, each on its own, so a bad value for one doesn't
 * hold back the other.
 */
#include "shop/store/BuyVo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void BuyVo::Update(const nlohmann::json& msg) {
    for (auto [key, field] : {std::pair{"buyTiLiTimes", &buyTiLiTimes}, std::pair{"buyGoldTimes", &buyGoldTimes}})
        if (!plat::GetInt32(msg, key, *field))
            plat::Log::Error(std::string("BuyVo: pd 1021 without an integer \"") + key + "\"; kept " + std::to_string(*field));
}
