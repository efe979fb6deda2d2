#include "sandbox/Placeholders.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// NAME, "NAME-N" or "NAME+N" (N ms before or after the time NAME stands for): "$now-N" for times
// in the past such as the last idle collection, "$now+N" for windows that stay open whatever the day.
bool ExpandTime(nlohmann::json& value, const std::string& text, const std::string& name, std::int64_t ms) {
    if (text.rfind(name, 0) != 0) return false;
    if (text.size() == name.size()) {
        value = ms;
        return true;
    }
    const char sign = text[name.size()];
    const std::size_t digits = name.size() + 1;
    if ((sign != '-' && sign != '+') || text.size() == digits || text.size() - digits > 15 ||
        text.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    const std::int64_t n = std::stoll(text.substr(digits));
    value = sign == '-' ? ms - n : ms + n;
    return true;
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
    if (ExpandTime(value, text, "$now", values.nowMs)) return;
    if (values.startMs && ExpandTime(value, text, "$start", *values.startMs)) return;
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
