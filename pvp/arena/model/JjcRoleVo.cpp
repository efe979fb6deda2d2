/*
 * Fills one opponent from its message entry through the lenient readers, so a bad field costs only
 * itself.
 */
#include "pvp/arena/model/JjcRoleVo.h"

#include <nlohmann/json.hpp>

#include "pvp/arena/model/JjcRead.h"

void JjcRoleVo::Update(const nlohmann::json& msg) {
    JjcRead::Int(msg, "templateId", templateId);
    JjcRead::Text(msg, "roleId", roleId);
    JjcRead::Text(msg, "roleName", roleName);
    JjcRead::Int(msg, "level", level);
    JjcRead::Int(msg, "jjJifen", jjJifen);
    JjcRead::Int(msg, "zhanli", zhanli);
    heroIds.clear();
    if (const nlohmann::json* list = JjcRead::List(msg, "heroIds"))
        for (const nlohmann::json& id : *list) {
            int32_t v = 0;
            if (JjcRead::Element(id, "heroIds", v)) heroIds.push_back(v);
        }
    // An absent key leaves this field as it was, which is 0 on a new object, whereas the fields
    // above are reset when theirs is missing.
    if (msg.contains("zhuanshen")) JjcRead::Int(msg, "zhuanshen", zhuanshen);
}
