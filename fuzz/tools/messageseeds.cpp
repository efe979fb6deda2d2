// messageseeds WORLD OUT [MORE...]: the seeds of the message drain (OUT/messages/, one file per
// data file of WORLD/game/ and per MORE file of messages, one message a line; lines of MORE that
// start with # are left out) and of the plane war (OUT/planewar/, one season state a file), with
// every placeholder filled as the sandbox fills it when it sends, and the drain's libFuzzer
// dictionary OUT/messages.dict: each pd a route of the client takes and each key the world's
// messages use. Seeds and dictionary come from the world and the routes of this build, so neither
// goes stale. Exits 1, naming them, when a seed still holds a placeholder (a route stops at such a
// field, so the fuzzer never gets past it) or when a routed pd has no seed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientFeatures.h"
#include "core/DataPool.h"
#include "fuzz/FuzzSupport.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "sandbox/Placeholders.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

// A fixed session key of the sandbox's shape (29 lowercase letters and digits): the seeds stay
// the same from one seeding to the next but for the times.
const std::string kSessionKey = "fuzzseedsessionkey00000000001";

struct Seeder {
    sandbox::PlaceholderValues values;
    std::map<std::string, std::int64_t> counters;

    Seeder() {
        values.nowMs = sandbox::NowMs();
        values.key = &kSessionKey;
        values.counter = [this](const std::string& name) { return ++counters[name]; };
    }

    json Filled(const ordered_json& message, const json* request) {
        json out = json::parse(message.dump());
        values.request = request;
        sandbox::ExpandPlaceholders(out, values);
        values.request = nullptr;
        return out;
    }

    // Every sent message below `node` in file order: a rule's "send" steps and the "messages"
    // lists of start files. A rule answers a request the seeds do not have; what the sandbox
    // would fill from it comes from the fields the rule matches (with its pktId), the rest is
    // null as for a request without the field.
    void Collect(const ordered_json& node, const json* request, std::vector<json>& out) {
        if (node.is_array()) {
            for (const auto& child : node) Collect(child, request, out);
            return;
        }
        if (!node.is_object()) return;
        json asked;
        if (auto on = node.find("on"); on != node.end() && on->is_number_integer() && node.contains("do")) {
            auto match = node.find("match");
            asked = match != node.end() && match->is_object() ? json::parse(match->dump()) : json::object();
            asked["pktId"] = *on;
            request = &asked;
        }
        if (auto send = node.find("send"); send != node.end() && send->is_object()) out.push_back(Filled(*send, request));
        if (auto list = node.find("messages"); list != node.end() && list->is_array())
            for (const auto& m : *list)
                if (m.is_object()) out.push_back(Filled(m, request));
        for (const auto& child : node) Collect(child, request, out);
    }
};

// A text the sandbox would have replaced ("$now", "$now-N", "$key", "$inc:N", "$req:N").
bool HoldsPlaceholder(const json& value) {
    if (value.is_object() || value.is_array()) {
        for (const auto& child : value)
            if (HoldsPlaceholder(child)) return true;
        return false;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    for (const char* mark : {"$now", "$key", "$inc:", "$req:"})
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

void Keys(const json& value, std::set<std::string>& keys) {
    if (value.is_object())
        for (const auto& item : value.items()) keys.insert(item.key());
    if (value.is_object() || value.is_array())
        for (const auto& child : value) Keys(child, keys);
}

// One libFuzzer dictionary entry: a quoted text, escaped as the dictionary format reads it.
std::string Entry(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "messageseeds: cannot write %s\n", file.string().c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: messageseeds WORLD_DIR OUT_DIR [MORE_MESSAGES_FILE...]\n");
        return 2;
    }
    fuzz::QuietLogs();
    const fs::path game = fs::path(argv[1]) / "game";
    const fs::path out = argv[2];
    std::error_code ec;
    fs::create_directories(out / "messages", ec);
    fs::create_directories(out / "planewar", ec);

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(game, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
        std::fprintf(stderr, "messageseeds: no data files below %s\n", game.string().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());

    Seeder seeder;
    std::map<int, int> seedsOfPd;
    std::set<std::string> keys;
    std::vector<std::string> unfilled;
    bool ok = true;
    // Seeds of one source: its file in messages/, its season states in planewar/, and what the
    // checks and the dictionary need.
    auto seed = [&](const std::string& name, const std::vector<json>& found) {
        std::string lines;
        int planewar = 0;
        for (const json& m : found) {
            lines += (lines.empty() ? "" : "\n") + m.dump();
            Keys(m, keys);
            if (HoldsPlaceholder(m)) unfilled.push_back(name + ": " + m.dump().substr(0, 160));
            auto pd = m.find("pd");
            if (pd == m.end() || !pd->is_number_integer()) continue;
            ++seedsOfPd[pd->get<int>()];
            if (*pd == WeiMianZhanModel::kPdData) ok &= Write(out / "planewar" / (name + "_" + std::to_string(planewar++)), m.dump());
        }
        ok &= Write(out / "messages" / name, lines);
    };
    for (const fs::path& file : files) {
        const ordered_json doc = ordered_json::parse(ReadAll(file), nullptr, false);
        if (doc.is_discarded()) {
            // The sandbox refuses to start on such a file; the seeds say so rather than skip it.
            std::fprintf(stderr, "messageseeds: %s is not JSON\n", file.string().c_str());
            ok = false;
            continue;
        }
        std::vector<json> found;
        seeder.Collect(doc, nullptr, found);
        if (found.empty()) continue;
        std::string name = "game_" + fs::relative(file, game).string();
        std::replace(name.begin(), name.end(), '/', '_');
        seed(name, found);
    }
    for (int i = 3; i < argc; ++i) {
        std::vector<json> found;
        std::istringstream lines(ReadAll(argv[i]));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            const ordered_json m = ordered_json::parse(line, nullptr, false);
            if (m.is_object()) {
                found.push_back(seeder.Filled(m, nullptr));
                continue;
            }
            std::fprintf(stderr, "messageseeds: %s:%d is not a JSON object\n", argv[i], number);
            ok = false;
        }
        if (found.empty()) {
            std::fprintf(stderr, "messageseeds: no message in %s\n", argv[i]);
            ok = false;
            continue;
        }
        seed("more_" + fs::path(argv[i]).filename().string(), found);
    }

    RegisterClientFeatures();
    const DataPool pool;
    std::set<int> routed;
    for (const auto& [pd, route] : pool.routes) routed.insert(pd);
    std::string dict = "# The message drain's words, written by messageseeds: the routed pds, then the world's keys.\n";
    for (int pd : routed) dict += Entry("\"pd\":" + std::to_string(pd)) + "\n";
    for (const std::string& key : keys) dict += Entry("\"" + key + "\":") + "\n";
    ok &= Write(out / "messages.dict", dict);

    for (const std::string& line : unfilled) std::fprintf(stderr, "messageseeds: placeholder left in %s\n", line.c_str());
    std::string unseeded;
    for (int pd : routed)
        if (!seedsOfPd.count(pd)) unseeded += " " + std::to_string(pd);
    if (!unseeded.empty())
        std::fprintf(stderr, "messageseeds: routed pds without a seed message (%s or the more files):%s\n",
                     game.string().c_str(), unseeded.c_str());
    return ok && unfilled.empty() && unseeded.empty() ? 0 : 1;
}
