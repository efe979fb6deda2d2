/*
 * Answers account commands with JSON from configured texts, rule files or two built-in commands.
 * LoadRules reads a world's rule files through ParseRules and swaps the result in as a whole;
 * SetReply changes a single configured text. Handle records the request, picks a reply under the
 * lock, then fills in query values and placeholders on its own copy. The mutex guards replies_ and
 * rules_, so both may change while requests are being handled.
 */
#include "sandbox/AccountServer.h"

#include "platform/runtime/Log.h"
#include "sandbox/Placeholders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sandbox {
namespace {

using nlohmann::json;

HttpReply JsonReply(int status, const json& body) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    // The replace handler swaps invalid UTF-8 for a replacement character; the default handler
    // would throw, and decoded query values can hold arbitrary bytes.
    reply.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    // Taken from the finished text, so it counts bytes rather than characters.
    reply.contentLength = reply.body.size();
    return reply;
}

// Returns -1 for a character that is no hex digit, which Decode uses to leave a bad escape alone.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A text "$q:NAME" becomes the request's value of NAME (empty when it has none).
void ExpandQueryValues(json& value, const std::map<std::string, std::string>& query) {
    // Walks nested objects and arrays in place. Just the values are expanded; object keys stay as
    // written.
    if (value.is_object() || value.is_array()) {
        for (auto& child : value) ExpandQueryValues(child, query);
        return;
    }
    if (!value.is_string()) return;
    static const std::string prefix = "$q:";
    const std::string& text = value.get_ref<const std::string&>();
    // The mark must open the text and the rest is the whole name: with user=bob, "$q:user" becomes
    // "bob", while "id $q:user" stays unchanged.
    if (text.rfind(prefix, 0) != 0) return;
    auto it = query.find(text.substr(prefix.size()));
    // text refers into value, so the lookup has to be finished before this assignment replaces the
    // string.
    value = it == query.end() ? std::string() : it->second;
}

// Paths must be equal and each listed key must be present with the same text. Further query keys
// are ignored, and a rule without match values accepts any query for its path.
bool Matches(const AccountServer::Rule& rule, const std::string& path, const std::map<std::string, std::string>& query) {
    if (rule.path != path) return false;
    for (const auto& [key, want] : rule.match) {
        auto it = query.find(key);
        if (it == query.end() || it->second != want) return false;
    }
    return true;
}

} // namespace

AccountServer::AccountServer(std::map<std::string, std::string> replies) : replies_(std::move(replies)) {}

std::string AccountServer::Decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two more characters after the percent sign, so a cut-off "%4" at the end is copied
        // as it stands. A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // For "%41" the digits are 4 and 1, giving 4 * 16 + 1 = 65, the letter A. The
                // index then skips both digits.
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::map<std::string, std::string> AccountServer::ParseQuery(const std::string& query) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    // Equality with the size is allowed so that a trailing '&' yields one last empty piece, which
    // is skipped. For "a=1&&b" the result is a with "1" and b with an empty value.
    while (!query.empty() && start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string piece = query.substr(start, end - start);
        if (!piece.empty()) {
            // Splitting comes before decoding, so an encoded '&' or '=' stays part of its value.
            // Just the first '=' separates: "k=a=b" gives k the value "a=b".
            const size_t eq = piece.find('=');
            const std::string key = Decode(piece.substr(0, eq));
            // The first value of a key counts, as a form reader would take it.
            out.emplace(key, eq == std::string::npos ? std::string() : Decode(piece.substr(eq + 1)));
        }
        // After the last piece this is size + 1, which ends the loop.
        start = end + 1;
    }
    return out;
}

// Works all or nothing: rules gather in a local list and reach out once the whole text has passed,
// so a failure leaves out unchanged.
bool AccountServer::ParseRules(const std::string& text, const std::string& origin, std::vector<Rule>& out,
                               std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = origin + ": " + why;
        return false;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value and is reported
    // like a wrong top-level type.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto rules = doc.find("rules");
    if (rules == doc.end() || !rules->is_array()) return fail("\"rules\" is an array");
    std::vector<Rule> parsed;
    for (size_t i = 0; i < rules->size(); ++i) {
        const json& r = (*rules)[i];
        // Counts from 1 for the reader, so the first array entry is "rule 1".
        const std::string at = "rule " + std::to_string(i + 1);
        if (!r.is_object()) return fail(at + " is not an object");
        auto path = r.find("path");
        if (path == r.end() || !path->is_string()) return fail(at + ": \"path\" is a text");
        auto reply = r.find("reply");
        if (reply == r.end()) return fail(at + ": no \"reply\"");
        Rule rule;
        rule.path = path->get<std::string>();
        rule.reply = *reply;
        rule.origin = origin;
        if (auto match = r.find("match"); match != r.end()) {
            if (!match->is_object()) return fail(at + ": \"match\" is an object");
            // Query values are text, so a non-string value is kept as its JSON text: 5 matches "5"
            // and true matches "true".
            for (const auto& [key, value] : match->items())
                rule.match[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        parsed.push_back(std::move(rule));
    }
    // Appending keeps the rules of earlier files ahead, which matters because the first match
    // wins.
    out.insert(out.end(), parsed.begin(), parsed.end());
    return true;
}

bool AccountServer::LoadRules(const std::string& worldFolder, std::string* error) {
    // An empty folder name drops the rules loaded before; configured replies stay.
    if (worldFolder.empty()) {
        std::lock_guard<std::mutex> lock(mutex_);
        rules_.clear();
        return true;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(worldFolder) / "account";
    // With an error code a missing folder does not throw; it leaves the file list empty, and the
    // rules are then replaced by an empty list.
    std::error_code ec;
    std::vector<fs::path> files;
    if (fs::is_directory(folder, ec))
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes the choice between overlapping rules
    // repeatable: 10.json comes before 9.json, as names compare as text.
    std::sort(files.begin(), files.end());
    // Built aside so that one bad file returns false with the current rules still in force.
    std::vector<Rule> rules;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file gets past this and is refused by
        // ParseRules as no JSON object.
        if (!in) {
            if (error) *error = file.string() + ": unreadable";
            return false;
        }
        if (!ParseRules(text.str(), file.filename().string(), rules, error)) return false;
    }
    // Taken after the reading and parsing, so requests wait just for the swap.
    std::lock_guard<std::mutex> lock(mutex_);
    rules_ = std::move(rules); // a restart reads the folder afresh
    return true;
}

bool AccountServer::SetReply(const std::string& path, const std::string& text) {
    // Checked before storing, so a bad text leaves the previous reply for the path in place.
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

    PlaceholderValues values;
    // The same reading of the clock serves the request record, the placeholders and the built-in
    // time reply, so they agree within one request.
    values.nowMs = now;
    std::string configured;
    json ruled;
    bool haveRule = false;
    // Rules are compared with the decoded path, while configured replies and built-in commands use
    // the path as received: "/a%20b" meets a rule for "/a b" but a configured reply for "/a%20b".
    const std::string path = Decode(request.path);
    const auto query = ParseQuery(request.query);
    {
        // The reply is copied out inside this block, so the expansion below runs without the lock
        // and leaves the stored rule unexpanded for the next request.
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = replies_.find(request.path); it != replies_.end()) configured = it->second;
        // An empty configured text counts as none and lets the rules have their turn.
        if (configured.empty())
            for (const Rule& rule : rules_)
                if (Matches(rule, path, query)) {
                    ruled = rule.reply;
                    haveRule = true;
                    break;
                }
    }
    if (!configured.empty()) {
        json body = json::parse(configured, nullptr, false);
        // Needed because the replies passed to the constructor are stored unchecked, unlike those
        // from SetReply. Such a text gives status 500 and does not fall through to the rules.
        if (body.is_discarded()) {
            plat::Log::Error("sandbox account: the configured reply for " + request.path + " is not JSON");
            return JsonReply(500, {{"state", "bad sandbox reply"}});
        }
        ExpandQueryValues(body, query);
        ExpandPlaceholders(body, values);
        return JsonReply(200, body);
    }
    if (haveRule) {
        ExpandQueryValues(ruled, query);
        ExpandPlaceholders(ruled, values);
        return JsonReply(200, ruled);
    }
    // Reached when neither a configured reply nor a rule applied, so both built-in commands can be
    // overridden.
    if (request.path == "/ServerTime") return JsonReply(200, {{"code", "GetServerTime"}, {"serverTime", now}});
    if (request.path == "/JiLu") return JsonReply(200, {{"state", "success"}});
    plat::Log::Error("sandbox account: no reply configured for " + request.path);
    return JsonReply(404, {{"state", "unknown command"}});
}

} // namespace sandbox
