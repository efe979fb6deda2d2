#include "sandbox/AccountServer.h"

#include "platform/runtime/Log.h"
#include "sandbox/Placeholders.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

using nlohmann::json;

HttpReply JsonReply(int status, const json& body) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    reply.body = body.dump();
    reply.contentLength = reply.body.size();
    return reply;
}

} // namespace

AccountServer::AccountServer(std::map<std::string, std::string> replies) : replies_(std::move(replies)) {}

bool AccountServer::SetReply(const std::string& path, const std::string& text) {
    if (!json::accept(text)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = text;
    return true;
}

HttpReply AccountServer::Handle(const HttpRequest& request) {
    const std::int64_t now = NowMs();
    log_.Add(json{{"time", now}, {"method", request.method}, {"path", request.path}, {"query", request.query}}
                 .dump(-1, ' ', false, json::error_handler_t::replace));
    // The query carries passwords: only the command is written to the log.
    plat::Log::Info("sandbox account: " + request.method + " " + request.path);

    std::string configured;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = replies_.find(request.path); it != replies_.end()) configured = it->second;
    }
    if (!configured.empty()) {
        json body = json::parse(configured, nullptr, false);
        if (body.is_discarded()) {
            plat::Log::Error("sandbox account: the configured reply for " + request.path + " is not JSON");
            return JsonReply(500, {{"state", "bad sandbox reply"}});
        }
        PlaceholderValues values;
        values.nowMs = now;
        ExpandPlaceholders(body, values);
        return JsonReply(200, body);
    }
    if (request.path == "/ServerTime") return JsonReply(200, {{"code", "GetServerTime"}, {"serverTime", now}});
    if (request.path == "/JiLu") return JsonReply(200, {{"state", "success"}});
    plat::Log::Error("sandbox account: no reply configured for " + request.path);
    return JsonReply(404, {{"state", "unknown command"}});
}

} // namespace sandbox
