/*
 * Builds the game server's script by merging JSON files of a world folder into one {"rules":
 * [...]} text. LoadWorldScript checks the player name, takes the player file's rules first and
 * appends those of the rules folder, expanding sendFiles steps in each list as it goes. The
 * helpers report problems by throwing Failure, which is turned into the error text at the end.
 */
#include "sandbox/WorldScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#ifndef SANDBOX_WORLD_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define SANDBOX_WORLD_DIR "sandbox/world"
#endif

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Failure {
    std::string why;
};

json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{file.string() + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, the parser returns a discarded value for bad text, which the
    // next test turns into a Failure naming the file.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw Failure{file.string() + ": not a JSON object"};
    return doc;
}

// The .json files of a folder in name order; none when the folder is absent.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
    // A directory is listed in no particular order, so sorting is what makes the rule and message
    // order repeatable. The comparison is by text: "10.json" comes before "9.json".
    std::sort(out.begin(), out.end());
    return out;
}

// A folder name written in a script: relative, with no "." or ".." part, so it stays below game/.
bool PlainRelative(const std::string& text) {
    // The path is then checked part by part, so "intro/day1" and "a..b" pass while "../intro" and
    // "intro/./x" are refused.
    if (text.empty() || text.front() == '/' || text.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(text))
        if (part == "." || part == "..") return false;
    return true;
}

// Returns a copy of the list, since callers pass a temporary document that is gone after the call.
json Rules(const json& doc, const fs::path& file) {
    auto rules = doc.find("rules");
    if (rules == doc.end() || !rules->is_array()) throw Failure{file.string() + ": needs a \"rules\" list"};
    return *rules;
}

// Replaces every {"sendFiles": DIR} step of the rules by the messages of DIR's files: a send step
// each, or the file's own {"sendOnce": MESSAGE} step for a message a server delivers only once.
void ExpandSendFiles(json& rules, const fs::path& game, const fs::path& origin) {
    for (auto& rule : rules) {
        if (!rule.is_object() || !rule.contains("do") || !rule["do"].is_array()) continue;
        json steps = json::array();
        for (auto& step : rule["do"]) {
            // The step must be an object with this one key. A step with further keys beside
            // sendFiles does not count and is passed on unchanged.
            auto dir = step.is_object() && step.size() == 1 ? step.find("sendFiles") : step.end();
            if (dir == step.end()) {
                steps.push_back(std::move(step));
                continue;
            }
            if (!dir->is_string() || !PlainRelative(dir->get<std::string>()))
                throw Failure{origin.string() + ": \"sendFiles\" takes a folder below game/"};
            for (const auto& file : JsonFiles(game / dir->get<std::string>())) {
                json doc = ReadJson(file);
                auto messages = doc.find("messages");
                if (messages == doc.end() || !messages->is_array())
                    throw Failure{file.string() + ": needs a \"messages\" list"};
                for (auto& message : *messages) {
                    if (!message.is_object()) throw Failure{file.string() + ": a message is an object"};
                    const bool once = message.size() == 1 && message.contains("sendOnce");
                    // A message {"id": 1} becomes the step {"send": {"id": 1}}, while {"sendOnce":
                    // X} is already a step and goes in as it is.
                    steps.push_back(once ? std::move(message) : json{{"send", std::move(message)}});
                }
            }
        }
        // The old list, whose steps were moved out above, is replaced as a whole. A sendFiles step
        // whose folder is absent or holds no .json file simply vanishes.
        rule["do"] = std::move(steps);
    }
}

} // namespace

std::string DefaultWorldFolder() { return SANDBOX_WORLD_DIR; }

std::string LoadWorldScript(const std::string& worldFolder, const std::string& player, std::string* error) {
    try {
        // PlainRelative lets subfolders through, so the slash is refused separately: a player is a
        // single file directly in game/.
        if (player.empty() || !PlainRelative(player) || player.find('/') != std::string::npos)
            throw Failure{"player \"" + player + "\" is not a plain name"};
        const fs::path game = fs::path(worldFolder) / "game";
        const fs::path playerFile = game / (player + ".json");
        std::error_code ec;
        if (!fs::is_regular_file(playerFile, ec)) throw Failure{"no player \"" + player + "\": " + playerFile.string() + " is missing"};
        json rules = Rules(ReadJson(playerFile), playerFile);
        ExpandSendFiles(rules, game, playerFile);
        for (const auto& file : JsonFiles(game / "rules")) {
            json more = Rules(ReadJson(file), file);
            ExpandSendFiles(more, game, file);
            for (auto& rule : more) rules.push_back(std::move(rule));
        }
        return json{{"rules", std::move(rules)}}.dump();
    } catch (const Failure& f) {
        // The caller may pass a null error. An empty result marks failure unmistakably, because a
        // world without rules still gives {"rules":[]}.
        if (error) *error = "world: " + f.why;
        return {};
    }
}

} // namespace sandbox
