/*
 * Copies one bout element key by key into the record through the lenient reader, so a key the
 * element lacks leaves the earlier value standing and a partial element refreshes only what it
 * carries.
 */
#include "pvp/arena/model/XueZhanBiWuVo.h"

#include <nlohmann/json.hpp>

#include "pvp/arena/model/XueZhanRead.h"

void XueZhanBiWuVo::Update(const nlohmann::json& msg, int pd) {
    const XueZhanRead r{msg, pd};
    r.Text("a", roleId1);
    r.Int("b", total1);
    r.Text("c", roleName1);
    r.Int("d", templateId1);
    r.Text("e", roleId2);
    r.Int("f", total2);
    r.Text("g", roleName2);
    r.Int("h", templateId2);
    r.Int("i", index);
    r.Text("j", winId);
    r.Int("ya1", ya1);
    r.Int("ya2", ya2);
    r.Ints("zr1", zr1);
    r.Ints("qp1", qp1);
    r.Ints("hp1", hp1);
    r.Int("zl1", zl1);
    r.Int("zc1", zc1);
    r.Ints("zr2", zr2);
    r.Ints("qp2", qp2);
    r.Ints("hp2", hp2);
    r.Int("zl2", zl2);
    r.Int("zc2", zc2);
    r.Int("zhuanshen1", zhuanshen1);
    r.Int("zhuanshen2", zhuanshen2);
    // The awakened lists come as a pair, told by the first.
    if (r.Has("jx1")) {
        // With jx1 present both lists are read, yet a missing jx2 still leaves the second list as
        // it was.
        r.Ints("jx1", jx1);
        r.Ints("jx2", jx2);
    }
}
