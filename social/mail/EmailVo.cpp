/*
 * Fills a mail from single-letter keys one field at a time, so a throw leaves the earlier fields
 * already overwritten.
 */
#include "social/mail/EmailVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void EmailVo::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    id = r.Int32("a");
    eType = r.Int32("b");
    title = r.String("c");
    content = r.String("d");
    reward = r.String("e");
    sendTime = r.Int64("f");
    getReward = r.Bool("g");
    sendName = r.String("h");
    read = r.Bool("i");
    // An empty sender is shown as the system.
    if (sendName.empty()) sendName = "系统";
}
