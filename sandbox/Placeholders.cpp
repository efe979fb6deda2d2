#include "sandbox/Placeholders.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ExpandPlaceholders(nlohmann::json& value, const PlaceholderValues& values) {
    if (value.is_object() || value.is_array()) {
        for (auto& child : value) ExpandPlaceholders(child, values);
        return;
    }
    if (!value.is_string()) return;
    std::string text = value.get<std::string>();
    if (text.find('$') == std::string::npos) return;
    if (text == "$now") {
        value = values.nowMs;
        return;
    }
    // "$now-N": N ms before now, for times in the past such as the last idle collection.
    static const std::string before = "$now-";
    if (text.rfind(before, 0) == 0 && text.size() > before.size() &&
        text.find_first_not_of("0123456789", before.size()) == std::string::npos && text.size() - before.size() <= 15) {
        value = values.nowMs - std::stoll(text.substr(before.size()));
        return;
    }
    // "$now+N": N ms after now, for windows that stay open whatever the day.
    static const std::string after = "$now+";
    if (text.rfind(after, 0) == 0 && text.size() > after.size() &&
        text.find_first_not_of("0123456789", after.size()) == std::string::npos && text.size() - after.size() <= 15) {
        value = values.nowMs + std::stoll(text.substr(after.size()));
        return;
    }
    if (text == "$key" && values.key) {
        value = *values.key;
        return;
    }
    static const std::string inc = "$inc:";
    if (text.rfind(inc, 0) == 0 && values.counter) {
        value = values.counter(text.substr(inc.size()));
        return;
    }
    static const std::string req = "$req:";
    if (text.rfind(req, 0) == 0 && values.request) {
        auto field = values.request->find(text.substr(req.size()));
        value = field == values.request->end() ? nlohmann::json() : *field;
        return;
    }
    ReplaceAll(text, "$now", std::to_string(values.nowMs));
    if (values.key) ReplaceAll(text, "$key", *values.key);
    value = text;
}

} // namespace sandbox
