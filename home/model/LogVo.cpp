/*
 * Reads one diary entry from JSON into a temporary, so a throw leaves the old entry intact; an
 * absent text becomes empty.
 */
#include "home/model/LogVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void LogVo::Update(const nlohmann::json& object) {
    if (!object.is_object()) throw MessageError("a diary entry is not an object");
    const MsgReader r(object);
    LogVo v;
    v.logType = r.Int32("a");
    v.time = r.Int64("b");
    v.data = r.OptString("c").value_or("");
    *this = std::move(v);
}
