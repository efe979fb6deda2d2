/*
 * Reads the four keys of a result message into a struct and reports bad ones in a single log line.
 */
#include "ui/panels/SuccessTipMessage.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

SuccessTipMessage SuccessTipMessage::Parse(const nlohmann::json& msg) {
    SuccessTipMessage m;
    bool ok = plat::GetInt32(msg, "a", m.successType);
    // The read stands before `&& ok`, so an earlier failure doesn't skip it.
    ok = plat::GetInt32(msg, "b", m.param1) && ok;
    ok = plat::GetString(msg, "c", m.param2) && ok;
    ok = plat::GetInt32(msg, "d", m.requestId) && ok;
    if (!ok) plat::Log::Error("pd 1004: missing or mistyped field in " + msg.dump());
    return m;
}
