#include "hero/model/SimpleHeroVo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"

void SimpleHeroVo::Update(const nlohmann::json& o) {
    // The callers set the other fields from their own messages.
    int32_t id = 0;
    if (plat::GetInt32(o, "templateId", id)) templateId = id;
}
