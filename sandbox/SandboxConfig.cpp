#include "sandbox/SandboxConfig.h"

#include "sandbox/GameScript.h"
#include "sandbox/WorldScript.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

using nlohmann::json;

bool ReadFault(const json& in, ContentFault& fault, std::string& why) {
    if (!in.is_object()) {
        why = "a fault is an object";
        return false;
    }
    for (const auto& [name, value] : in.items()) {
        const bool number = value.is_number() && value.get<double>() >= 0;
        if (!number) {
            why = "\"" + name + "\" takes a number, 0 or more";
            return false;
        }
        if (name == "status") fault.status = value.get<int>();
        else if (name == "stallAfter") fault.stallAfter = value.get<std::size_t>();
        else if (name == "stallSeconds") fault.stallSeconds = value.get<double>();
        else if (name == "bytesPerSecond") fault.bytesPerSecond = value.get<std::size_t>();
        else if (name == "dropAfter") fault.dropAfter = value.get<long long>();
        else if (name == "times") fault.times = value.get<int>();
        else {
            why = "unknown fault field \"" + name + "\"";
            return false;
        }
    }
    if (fault.status != 0 && (fault.status < 100 || fault.status > 599)) {
        why = "\"status\" is an HTTP status";
        return false;
    }
    return true;
}

bool ReadDrops(const json& in, GameDrops& drops, std::string& why) {
    if (!in.is_object()) {
        why = "drops is an object";
        return false;
    }
    for (const auto& [name, value] : in.items()) {
        if (!value.is_number() || value.get<double>() < 0) {
            why = "\"" + name + "\" takes a number, 0 or more";
            return false;
        }
        if (name == "count") drops.count = value.get<int>();
        else if (name == "minSeconds") drops.minSeconds = value.get<double>();
        else if (name == "maxSeconds") drops.maxSeconds = value.get<double>();
        else if (name == "onRequest") drops.onRequest = value.get<double>();
        else if (name == "seed") drops.seed = value.get<unsigned>();
        else {
            why = "unknown drops field \"" + name + "\"";
            return false;
        }
    }
    if (drops.onRequest > 1 || drops.minSeconds > drops.maxSeconds) {
        why = "onRequest is a chance (0 to 1) and minSeconds is at most maxSeconds";
        return false;
    }
    return true;
}

} // namespace

bool SandboxConfig::LoadJson(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("config is not a JSON object");

    auto faults = contentFaults;
    auto replies = accountReplies;
    std::string script = gameScript;
    GameDrops drops = gameDrops;
    if (auto content = doc.find("content"); content != doc.end()) {
        auto list = content->find("faults");
        if (list != content->end()) {
            if (!list->is_object()) return fail("content.faults is an object of paths");
            for (const auto& [path, value] : list->items()) {
                ContentFault fault;
                std::string why;
                if (!ReadFault(value, fault, why)) return fail("content.faults[\"" + path + "\"]: " + why);
                faults[path] = fault;
            }
        }
    }
    if (auto account = doc.find("account"); account != doc.end()) {
        auto list = account->find("replies");
        if (list != account->end()) {
            if (!list->is_object()) return fail("account.replies is an object of paths");
            for (const auto& [path, value] : list->items()) replies[path] = value.dump();
        }
    }
    if (auto game = doc.find("game"); game != doc.end()) {
        auto s = game->find("script");
        if (s != game->end()) {
            std::string why;
            if (!GameScript::Parse(s->dump(), &why)) return fail("game.script: " + why);
            script = s->dump();
        }
        if (auto d = game->find("drops"); d != game->end()) {
            std::string why;
            if (!ReadDrops(*d, drops, why)) return fail("game.drops: " + why);
        }
    }
    contentFaults = std::move(faults);
    accountReplies = std::move(replies);
    gameScript = std::move(script);
    gameDrops = drops;
    return true;
}

} // namespace sandbox

namespace sandbox {

std::string SandboxConfig::WorldFolder() const { return world.empty() ? DefaultWorldFolder() : world; }

} // namespace sandbox
