/*
 * Turns one message's JSON object into a ChatVo and tells system lines from players' lines. The
 * fields are read into a local record that replaces the old one only at the end, so a read that
 * throws leaves the previous message intact.
 */
#include "social/chat/ChatVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "social/chat/ChatDefine.h"

void ChatVo::Update(const nlohmann::json& obj) {
    if (!obj.is_object()) MsgReader::Fail("b", "an object");
    const MsgReader r(obj);
    // A fresh record also puts barType back to -1, so the row has to be measured again after each
    // update.
    ChatVo v;
    v.roleName = r.OptString("a").value_or("");
    std::string text = r.String("b");
    std::erase(text, '\n');
    v.msg = std::move(text);
    v.chanel = r.Int32("c");
    v.msgType = r.OptInt32("d").value_or(0);
    v.msgId = r.OptInt32("e").value_or(0);
    v.chId = r.OptInt32("f").value_or(0);
    v.templateId = r.OptInt32("g").value_or(0);
    v.targetName = r.OptString("h").value_or("");
    v.roleId = r.OptString("i").value_or("");
    v.zhuansheng = r.OptInt32("j").value_or(0);
    v.teamName = r.OptString("k").value_or("");
    v.serverId = r.OptInt32("l").value_or(0);
    v.chengHaoLevel = r.OptInt32("m").value_or(0);
    v.zhanqu = r.OptInt32("n").value_or(1);
    *this = std::move(v);
}

bool ChatVo::IsSystem() const { return roleName == ChatDefine::kSystemName && roleId.empty(); }
