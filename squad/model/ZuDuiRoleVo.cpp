/*
 * Reads one member or applicant of the squad. Update does the strict reading and throws; Parse
 * wraps it and turns a failure into a log line and an empty result, which lets a list reader carry
 * on with the next entry.
 */
#include "squad/model/ZuDuiRoleVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/runtime/Log.h"

void ZuDuiRoleVo::Update(const nlohmann::json& msg, const std::string& leaderId) {
    if (!msg.is_object()) throw MessageError("a role entry that is not an object");
    const MsgReader r(msg);
    // Filled completely before it replaces the record, so a throw changes nothing.
    ZuDuiRoleVo v;
    v.roleId = r.String("a");
    v.name = r.String("b");
    v.level = r.Int32("c");
    v.zhanli = r.Int32("d");
    v.templateId = r.Int32("e");
    v.totalDamage = r.Int32("f");
    v.todayDamage = r.Int32("g");
    v.mapId = r.Int32("h");
    v.online = r.Bool("i");
    v.zhuansheng = r.Int32("j");
    v.lastLoginTm = r.Int64("k");
    v.lastDayTaskNum = r.Int32("l");
    v.roleDamage = r.Int32("m");
    // Derived, not sent: the flag is true when this entry's id equals the leader id passed in.
    v.leader = v.roleId == leaderId;
    *this = std::move(v);
}

std::optional<ZuDuiRoleVo> ZuDuiRoleVo::Parse(const nlohmann::json& msg, const std::string& leaderId) {
    ZuDuiRoleVo v;
    try {
        v.Update(msg, leaderId);
    } catch (const MessageError& e) {
        plat::Log::Error(std::string("pd 1068: a role entry skipped (") + e.what() + "): " + msg.dump());
        return std::nullopt;
    }
    return v;
}
