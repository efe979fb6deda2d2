/*
 * Reads one day of the score report, with ReadReversed turning both camps' arrays back to front.
 */
#include "pvp/planewar/model/WeiMianZhanJiFenLogVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void WeiMianZhanJiFenLogVo::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    day = r.Int32("a");
    camp1 = WeiMianZhanRoleVo::ReadReversed(r, "b");
    camp2 = WeiMianZhanRoleVo::ReadReversed(r, "c");
}
