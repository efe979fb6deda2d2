/*
 * Reads one monument player into a temporary that is assigned last, so a throw leaves the record
 * unchanged.
 */
#include "home/model/FeiQiuVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void FeiQiuVo::Update(const nlohmann::json& entry) {
    if (!entry.is_object()) throw MessageError("a monument player is not an object");
    const MsgReader r(entry);
    FeiQiuVo v;
    v.roleName = r.String("a");
    v.templateId = r.Int32("b");
    v.zhuanshen = r.Int32("c");
    v.level = r.Int32("d");
    *this = std::move(v);
}
