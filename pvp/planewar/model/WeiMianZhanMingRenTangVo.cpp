/*
 * Parses a past season's finals and turns them into ordinary bout records. The season's Update
 * fills `list` through the bout and player reads, GetMingRenTangBiWuVo builds `biwuList` from it,
 * and GetBiWuVo searches that result. Update leaves `biwuList` alone, so the conversion has to run
 * again before a lookup by rank reflects a new message.
 */
#include "pvp/planewar/model/WeiMianZhanMingRenTangVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "pvp/planewar/model/WeiMianZhanBiWuVo.h"
#include "pvp/planewar/model/WeiMianZhanRead.h"

void WeiMianZhanMingRenTangRoleVo::Update(const nlohmann::json& msg) {
    using WeiMianZhanRead::IntList;
    const MsgReader r(msg);
    roleId = r.String("a");
    templateId = r.Int32("b");
    roleName = r.String("c");
    dw1 = IntList(r, "d"), dw2 = IntList(r, "e"), dw3 = IntList(r, "f");
    dwx1 = IntList(r, "g"), dwx2 = IntList(r, "h"), dwx3 = IntList(r, "i");
    dwj1 = IntList(r, "j"), dwj2 = IntList(r, "k"), dwj3 = IntList(r, "l");
    zl1 = r.Int32("m"), zl2 = r.Int32("n"), zl3 = r.Int32("o");
    serverId = r.Int32("p");
}

void WeiMianZhanMingRenTangListVo::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    rank = r.Int32("a");
    winnerRoleId = r.String("b");
    // Checked before msg.at is used, so that a missing side is reported with its key like other
    // bad reads, not as the JSON library's own exception.
    if (!r.Has("c")) MsgReader::Fail("c", "a role object");
    if (!r.Has("d")) MsgReader::Fail("d", "a role object");
    tianQiRoleVo.Update(msg.at("c"));
    feiLunRoleVo.Update(msg.at("d"));
}

void WeiMianZhanMingRenTangVo::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t newIndex = r.Int32("index");
    const int64_t newTime = r.Int64("time");
    const int32_t a = r.Int32("a"), b = r.Int32("b");
    // Bouts go into a local vector, and the members are assigned only after the last read that can
    // throw.
    std::vector<WeiMianZhanMingRenTangListVo> entries;
    for (const nlohmann::json& e : WeiMianZhanRead::Array(r, "logs")) entries.emplace_back().Update(e);
    index = newIndex;
    time = newTime;
    jifen1 = a;
    jifen2 = b;
    list = std::move(entries);
}

// In the target names the first digit is the side and the second the team, so feiLunRoleVo's dw3
// lands in dw23. The returned reference is to `biwuList` itself, whose contents the next call
// replaces.
const std::vector<std::shared_ptr<WeiMianZhanBiWuVo>>& WeiMianZhanMingRenTangVo::GetMingRenTangBiWuVo() {
    std::vector<std::shared_ptr<WeiMianZhanBiWuVo>> bouts;
    for (const WeiMianZhanMingRenTangListVo& e : list) {
        auto b = std::make_shared<WeiMianZhanBiWuVo>();
        const WeiMianZhanMingRenTangRoleVo& t = e.tianQiRoleVo;
        const WeiMianZhanMingRenTangRoleVo& f = e.feiLunRoleVo;
        b->roleId1 = t.roleId, b->roleName1 = t.roleName, b->templateId1 = t.templateId;
        b->dw11 = t.dw1, b->dw12 = t.dw2, b->dw13 = t.dw3;
        b->dwx11 = t.dwx1, b->dwx12 = t.dwx2, b->dwx13 = t.dwx3;
        b->dwj11 = t.dwj1, b->dwj12 = t.dwj2, b->dwj13 = t.dwj3;
        b->zl11 = t.zl1, b->zl12 = t.zl2, b->zl13 = t.zl3;
        b->roleId2 = f.roleId, b->roleName2 = f.roleName, b->templateId2 = f.templateId;
        b->dw21 = f.dw1, b->dw22 = f.dw2, b->dw23 = f.dw3;
        b->dwx21 = f.dwx1, b->dwx22 = f.dwx2, b->dwx23 = f.dwx3;
        b->dwj21 = f.dwj1, b->dwj22 = f.dwj2, b->dwj23 = f.dwj3;
        b->zl21 = f.zl1, b->zl22 = f.zl2, b->zl23 = f.zl3;
        b->winId = e.winnerRoleId;
        b->rank = e.rank;
        bouts.push_back(std::move(b));
    }
    biwuList = std::move(bouts);
    return biwuList;
}

// The pointer is borrowed from `biwuList`: after the next conversion it is valid only if someone
// still holds the record's shared_ptr.
WeiMianZhanBiWuVo* WeiMianZhanMingRenTangVo::GetBiWuVo(int32_t rank) const {
    for (const auto& b : biwuList)
        if (b->rank == rank) return b.get();
    return nullptr;
}
