/*
 * Turns a finished request into an error text or a parsed JSON object. A body that is no object
 * leaves both empty, so an empty `error` alone does not prove there is an answer.
 */
#include "account/register/AccountReply.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonParse.h"
#include "platform/net/HttpRequest.h"

AccountReply AccountReply::Read(const plat::HttpRequest& request) {
    AccountReply reply;
    if (!request.Error().empty()) {
        reply.error = request.Error();
        return reply;
    }
    auto parsed = plat::JsonParse(request.Body());
    if (parsed && parsed->is_object()) reply.body = std::make_shared<const nlohmann::json>(std::move(*parsed));
    return reply;
}

std::string AccountReply::Text(const char* key) const {
    if (!body) return {};
    auto it = body->find(key);
    // A number counts as missing: {"code": 1} gives "".
    return it != body->end() && it->is_string() ? it->get<std::string>() : std::string();
}
