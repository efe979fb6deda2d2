/*
 * Refills the recruitment state from a message.
 */
#include "herocraft/recruit/ChouJiangCellVo.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"

void ChouJiangCellVo::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Both keys are read before either field changes, so a rejected message cannot leave half an
    // update.
    const int32_t exp = r.Int32("tenRmbExp");
    const int64_t time = r.Int64("oneRmbTime");
    tenRmbExp = exp;
    oneRmbTime = time;
    tip = DataPool::instance && Free(DataPool::instance->GetServerTime());
}
