/*
 * Copies one bout message into plain fields: for each side the player, three teams and their
 * powers, then the bout number, the winner and the player's stakes.
 */
#include "pvp/planewar/model/WeiMianZhanBiWuVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "pvp/planewar/model/WeiMianZhanRead.h"

// Fields are overwritten one by one, so a key that throws midway leaves the earlier ones new and
// the later ones old.
void WeiMianZhanBiWuVo::Update(const nlohmann::json& msg) {
    using WeiMianZhanRead::IntList;
    const MsgReader r(msg);
    roleId1 = r.String("a");
    total1 = r.Int32("b");
    roleName1 = r.String("c");
    templateId1 = r.Int32("d");
    roleId2 = r.String("e");
    total2 = r.Int32("f");
    roleName2 = r.String("g");
    templateId2 = r.Int32("h");
    dw11 = IntList(r, "dw11"), dw12 = IntList(r, "dw12"), dw13 = IntList(r, "dw13");
    // The dwx lists come from keys spelled dws, unlike the dw and dwj lists, whose keys match
    // their fields.
    dwx11 = IntList(r, "dws11"), dwx12 = IntList(r, "dws12"), dwx13 = IntList(r, "dws13");
    dwj11 = IntList(r, "dwj11"), dwj12 = IntList(r, "dwj12"), dwj13 = IntList(r, "dwj13");
    zl11 = r.Int32("zl11"), zl12 = r.Int32("zl12"), zl13 = r.Int32("zl13");
    yazhuRenShu1 = r.Int32("zc1");
    dw21 = IntList(r, "dw21"), dw22 = IntList(r, "dw22"), dw23 = IntList(r, "dw23");
    dwx21 = IntList(r, "dws21"), dwx22 = IntList(r, "dws22"), dwx23 = IntList(r, "dws23");
    dwj21 = IntList(r, "dwj21"), dwj22 = IntList(r, "dwj22"), dwj23 = IntList(r, "dwj23");
    zl21 = r.Int32("zl21"), zl22 = r.Int32("zl22"), zl23 = r.Int32("zl23");
    yazhuRenShu2 = r.Int32("zc2");
    rank = r.Int32("i");
    winId = r.String("j");
    // The bet popup takes a non-zero value here as a stake already placed on that side.
    ya1 = r.Int32("ya1");
    ya2 = r.Int32("ya2");
}
