/*
 * Reads the player's season message into plain fields, with the single-letter keys mapped to them
 * by hand.
 */
#include "pvp/planewar/model/WeiMianZhanData.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "pvp/planewar/model/WeiMianZhanRead.h"

void WeiMianZhanData::Update(const nlohmann::json& msg) {
    using WeiMianZhanRead::IntList;
    const MsgReader r(msg);
    dw1 = IntList(r, "a"), dw2 = IntList(r, "b"), dw3 = IntList(r, "c");
    // The key letters do not follow the field order: g to i fill dwx, while d to f fill dwj.
    dwx1 = IntList(r, "g"), dwx2 = IntList(r, "h"), dwx3 = IntList(r, "i");
    dwj1 = IntList(r, "d"), dwj2 = IntList(r, "e"), dwj3 = IntList(r, "f");
    baoming = r.Bool("j");
    zhenying = r.Int32("k");
    jifen = r.Int32("l");
    battleTime = r.Int32("m");
    // The scores pair with roles by position, and roles are read in reverse below; the extra
    // argument here has to stay in step with that.
    jifens = IntList(r, "n", true);
    rewards = IntList(r, "o");
    jifen1 = r.Int32("p"), jifen2 = r.Int32("q");
    day = r.Int32("r");
    open = r.Bool("s");
    zl1 = r.Int32("t"), zl2 = r.Int32("u"), zl3 = r.Int32("v");
    roles = WeiMianZhanRoleVo::ReadReversed(r, "w");
    index = r.Int32("index");
    rolesSelf = WeiMianZhanRoleVo::ReadReversed(r, "x");
    tiaozhengcishu = r.Int32("y");
}
