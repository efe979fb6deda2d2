/*
 * Reads one partner into a temporary and assigns it last, so a missing key leaves the old values
 * in place.
 */
#include "home/model/HuoBanVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void HuoBanVo::Update(const nlohmann::json& object) {
    if (!object.is_object()) throw MessageError("a partner is not an object");
    const MsgReader r(object);
    HuoBanVo v;
    v.buildType = r.Int32("a");
    v.param = r.Int32("b");
    v.hbIndex = r.Int32("c");
    v.startTime = r.Int64("d");
    v.templateId = r.Int32("e");
    *this = v;
}
