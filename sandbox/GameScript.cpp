/*
 * Turns script text into checked rules and picks the rule for a request. Parse builds the rules
 * through ParseRule and ParseStep and gives either a complete script or nullptr with the first
 * error found. Afterwards the script is const, so the Rule and Step pointers it hands out stay
 * valid as long as it lives, and callers can use them as keys for their own counts.
 */
#include "sandbox/GameScript.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

using nlohmann::json;

// Fills in the step, or returns false with the reason in why. The type checks come before each
// get, which would throw on a value of the wrong type.
bool ParseStep(const json& in, GameScript::Step& step, std::string& why) {
    using Kind = GameScript::Step::Kind;
    if (!in.is_object() || in.size() != 1) {
        why = "a step is an object with one key";
        return false;
    }
    const auto only = in.begin();
    const std::string& name = only.key();
    const json& value = only.value();
    if (name == "send" || name == "sendOnce") {
        if (!value.is_object()) {
            why = "\"" + name + "\" takes a message object";
            return false;
        }
        step.kind = name == "send" ? Kind::Send : Kind::SendOnce;
        // The step owns its copy, since the parsed document is gone once Parse returns.
        step.message = std::make_shared<const json>(value);
    } else if (name == "sendText") {
        if (!value.is_string()) {
            why = "\"sendText\" takes a text";
            return false;
        }
        step.kind = Kind::SendText;
        step.text = value.get<std::string>();
    } else if (name == "wait") {
        if (!value.is_number() || value.get<double>() < 0) {
            why = "\"wait\" takes seconds, 0 or more";
            return false;
        }
        step.kind = Kind::Wait;
        step.seconds = value.get<double>();
    } else if (name == "close") {
        if (!value.is_number_integer() || value.get<int>() < 1000 || value.get<int>() > 4999) {
            why = "\"close\" takes a close code from 1000 to 4999";
            return false;
        }
        step.kind = Kind::Close;
        step.closeCode = value.get<int>();
    } else if (name == "drop" || name == "stop") {
        step.kind = name == "drop" ? Kind::Drop : Kind::Stop;
    } else {
        why = "unknown step \"" + name + "\"";
        return false;
    }
    return true;
}

// "on" is read first, because "match" and "times" are refused on connect rules. On failure the
// rule may be half filled, and Parse discards it.
bool ParseRule(const json& in, GameScript::Rule& rule, std::string& why) {
    if (!in.is_object()) {
        why = "a rule is an object";
        return false;
    }
    auto on = in.find("on");
    if (on == in.end()) {
        why = "a rule needs \"on\"";
        return false;
    }
    if (on->is_string() && on->get<std::string>() == "connect") {
        rule.onConnect = true;
    } else if (on->is_number_integer()) {
        rule.pktId = on->get<int>();
    } else {
        why = "\"on\" is \"connect\" or a pktId";
        return false;
    }
    if (auto match = in.find("match"); match != in.end()) {
        if (!match->is_object() || rule.onConnect) {
            why = "\"match\" is an object of request fields, on request rules only";
            return false;
        }
        // An empty object is accepted and fits each request with the rule's pktId.
        rule.match = std::make_shared<const json>(*match);
    }
    if (auto times = in.find("times"); times != in.end()) {
        if (!times->is_number_integer() || times->get<int>() < 1 || rule.onConnect) {
            why = "\"times\" is a whole number of 1 or more, on request rules only";
            return false;
        }
        rule.times = times->get<int>();
    }
    auto steps = in.find("do");
    if (steps == in.end() || !steps->is_array()) {
        why = "a rule needs a \"do\" list";
        return false;
    }
    // An empty list is accepted too: such a rule takes its request and answers nothing.
    for (const auto& s : *steps) {
        GameScript::Step step;
        if (!ParseStep(s, step, why)) return false;
        rule.steps.push_back(std::move(step));
    }
    return true;
}

} // namespace

std::shared_ptr<const GameScript> GameScript::Parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const GameScript> {
        if (error) *error = why;
        return nullptr;
    };
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("script is not JSON");
    // On a value that is not an object, find returns end(), so calling it before the is_object
    // test does no harm.
    auto rules = doc.find("rules");
    if (!doc.is_object() || rules == doc.end() || !rules->is_array())
        return fail("script needs a \"rules\" list");
    auto script = std::make_shared<GameScript>();
    for (std::size_t i = 0; i < rules->size(); ++i) {
        Rule rule;
        std::string why;
        // Rules are counted from 0, so an error in the second one begins with "rule 1: ".
        if (!ParseRule((*rules)[i], rule, why)) return fail("rule " + std::to_string(i) + ": " + why);
        script->rules_.push_back(std::move(rule));
    }
    return script;
}

// The pointers lead into rules_, so the caller must keep the script alive while using them.
std::vector<const GameScript::Rule*> GameScript::ConnectRules() const {
    std::vector<const Rule*> out;
    for (const auto& r : rules_)
        if (r.onConnect) out.push_back(&r);
    return out;
}

const GameScript::Rule* GameScript::FindRequestRule(int pktId, const json& request,
                                                    const std::function<bool(const Rule&)>& take) const {
    // Script order decides, so a rule with "match" must stand before a general one for the same
    // pktId. With a "times": 1 rule followed by an unlimited one, the first request gets the
    // former and later ones the latter.
    for (const auto& r : rules_) {
        if (r.onConnect || r.pktId != pktId) continue;
        bool fits = true;
        if (r.match) {
            for (const auto& [field, want] : r.match->items()) {
                auto have = request.find(field);
                // Fields that the rule does not name are ignored; a named one must be present and
                // equal in whole, nested values included.
                if (have == request.end() || *have != want) {
                    fits = false;
                    break;
                }
            }
        }
        // take comes last because it may count a use; a rule that does not fit must not lose one.
        // When it refuses, the search goes on.
        if (fits && (!take || take(r))) return &r;
    }
    return nullptr;
}

} // namespace sandbox
