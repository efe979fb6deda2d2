#pragma once
#include "sandbox/HttpSession.h"
#include "sandbox/RequestLog.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sandbox {

// Answers account-server commands by path. A configured reply for the path (config or SetReply)
// comes first; then the rules of the world folder's account/*.json files (name order), where the
// first rule whose "path" equals the request path and whose "match" query values (decoded) all
// equal the request's wins; then the built-in "/ServerTime" and "/JiLu". In replies "$now"
// becomes the time in ms and a text "$q:NAME" the request's decoded query value NAME.
// Every request is recorded as {"time", "method", "path", "query"}.
class AccountServer {
public:
    struct Rule {
        std::string path;
        std::map<std::string, std::string> match;
        nlohmann::json reply;
        std::string origin; // file name, for log lines
    };

    explicit AccountServer(std::map<std::string, std::string> replies);

    // Reads every account/*.json of the world folder; false with a reason when a file is not a
    // rule file. An empty folder name or a world without account/ adds nothing.
    bool LoadRules(const std::string& worldFolder, std::string* error);
    // One rule file's text; false with a reason when it is malformed.
    static bool ParseRules(const std::string& text, const std::string& origin, std::vector<Rule>& out,
                           std::string* error);

    HttpReply Handle(const HttpRequest& request);

    // False when the reply is not JSON.
    bool SetReply(const std::string& path, const std::string& json);
    const RequestLog& Log() const { return log_; }

    // Percent-decoding of one query or path piece ("%41" -> "A"); a bad escape stays as written.
    static std::string Decode(const std::string& text);
    static std::map<std::string, std::string> ParseQuery(const std::string& query);

private:
    std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::vector<Rule> rules_;
    RequestLog log_;
};

} // namespace sandbox
