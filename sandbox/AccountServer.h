#pragma once
#include "sandbox/HttpSession.h"
#include "sandbox/RequestLog.h"

#include <map>
#include <mutex>
#include <string>

namespace sandbox {

// Answers account-server commands by path with configured JSON replies ("$now" becomes the
// time in ms). "/ServerTime" and "/JiLu" have built-in answers; a configured reply replaces them.
// Every request is recorded as {"time", "method", "path", "query"}.
class AccountServer {
public:
    explicit AccountServer(std::map<std::string, std::string> replies);

    HttpReply Handle(const HttpRequest& request);

    // False when the reply is not JSON.
    bool SetReply(const std::string& path, const std::string& json);
    const RequestLog& Log() const { return log_; }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    RequestLog log_;
};

} // namespace sandbox
