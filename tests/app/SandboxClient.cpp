/*
 * Plays a built client against an in-process sandbox and hands what both recorded to the tests.
 * Start must succeed first: it brings the sandbox up, then writes a settings file carrying the
 * sandbox's addresses. Launch puts the drive file into the temp folder and spawns the client, and
 * Wait collects the result and scans the log and console for problems; Run is the two together.
 * The request queries read the sandbox's recorded lines afresh on each call, so they can also be
 * used while the client runs. The remaining static helpers work on text and JSON alone and need no
 * running sandbox.
 */
#include "SandboxClient.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/crypto/Crypto.h"
#include "sandbox/WorldScript.h"

namespace {

using nlohmann::json;

// A file that cannot be opened reads as an empty string, the same as an empty file; callers test
// for that instead of an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// "scheme://host:port" of an address; empty when it has none.
std::string Origin(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    return url.substr(0, url.find('/', scheme + 3));
}

// Every address setting on the build's content or account server moves to the sandbox's.
void MoveAddresses(json& settings, const std::map<std::string, std::string>& moves) {
    // Only top-level strings are looked at; addresses inside nested objects or arrays stay as they
    // are.
    for (auto& [key, value] : settings.items()) {
        if (!value.is_string()) continue;
        const std::string text = value.get<std::string>();
        for (const auto& [from, to] : moves) {
            if (text == from || text.rfind(from + "/", 0) == 0) {
                value = to + text.substr(from.size());
                break;
            }
        }
    }
}

// A line that is not valid JSON becomes a discarded value instead of throwing, so the result keeps
// one entry per line, in order.
std::vector<json> Parsed(const std::vector<std::string>& lines) {
    std::vector<json> out;
    for (const auto& line : lines) out.push_back(json::parse(line, nullptr, false));
    return out;
}

} // namespace

SandboxClient::SandboxClient() : SandboxClient(Options{}) {}

SandboxClient::SandboxClient(Options options) : options_(std::move(options)) {}

SandboxClient::~SandboxClient() {
    // The client ends before the sandbox stops, and the zero timeout means it gets no time to
    // finish by itself.
    if (client_.Running()) client_.Wait(std::chrono::milliseconds(0));
    if (sandbox_) sandbox_->Stop();
}

bool SandboxClient::Start() {
    const std::string content = CLIENT_BINARY_DIR "/sandbox-content";
    const std::string publicKey = Trimmed(ReadFile(CLIENT_BINARY_DIR "/sandbox-publisher.pub"));
    if (publicKey.empty()) {
        error_ = "no development key in " CLIENT_BINARY_DIR ": build the target sandbox_content";
        return false;
    }
    sandbox::SandboxConfig config;
    config.root = content;
    config.world = options_.world.empty() ? sandbox::DefaultWorldFolder() : options_.world;
    config.player = options_.player;
    config.gameScript = options_.gameScript;
    config.contentFaults = options_.contentFaults;
    config.accountReplies = options_.accountReplies;
    sandbox_ = std::make_unique<sandbox::Sandbox>(config);
    // The sandbox has to be running before the settings are built, because its addresses depend on
    // the ports it was given.
    if (!sandbox_->Start(&error_)) return false;

    settings_ = json::parse(ReadFile(CLIENT_SOURCE_DIR "/res/settings.json"), nullptr, false);
    // Parsing doesn't throw here, so a missing file and broken JSON both end in this check.
    if (!settings_.is_object()) {
        error_ = "res/settings.json is not a JSON object";
        return false;
    }
    std::map<std::string, std::string> moves;
    for (const char* key : {"cdnUrl", "loginUrl", "loginUrlReview"}) {
        const std::string from = Origin(settings_.value(key, ""));
        // The map is keyed by origin, so if content and account settings share one, the later
        // account entry wins for it.
        if (!from.empty()) moves[from] = Origin(key == std::string("cdnUrl") ? sandbox_->ContentUrl() : sandbox_->AccountUrl());
    }
    MoveAddresses(settings_, moves);
    // Set after the move, which swaps only the origin and would keep the built address's path.
    settings_["cdnUrl"] = sandbox_->ContentUrl();
    settings_["loginUrl"] = sandbox_->AccountUrl();
    settings_["loginUrlReview"] = sandbox_->AccountUrl();
    settings_["loadServerFromServer"] = true;
    settings_["publisherPublicKey"] = publicKey;
    // Applied last, so a test's settings win over the generated ones. The update replaces whole
    // top-level keys and does not merge nested objects.
    settings_.update(options_.settings);
    std::ofstream out(File("settings.json"), std::ios::binary | std::ios::trunc);
    out << settings_.dump(2);
    // Flushing brings a failed write out here, before a client is started on a partial file; a
    // failed open shows up the same way.
    if (!out.flush()) {
        error_ = "cannot write " + File("settings.json");
        return false;
    }
    return true;
}

std::vector<std::string> SandboxClient::ClientArgs() const {
    std::vector<std::string> args{"--fast", "--drive", File("drive.txt"), "--data", File("data"),
                                  "--settings", File("settings.json"), "--log", File("client.log")};
    if (options_.headless) args.insert(args.begin(), "--headless");
    args.insert(args.end(), options_.clientArgs.begin(), options_.clientArgs.end());
    return args;
}

bool SandboxClient::Launch(const std::string& drive) {
    if (!sandbox_) {
        error_ = "Start the sandbox first";
        return false;
    }
    // The temporary stream closes at the end of this statement, so the drive file is complete
    // before the client starts.
    std::ofstream(File("drive.txt"), std::ios::binary | std::ios::trunc) << drive;
    // The prologues that a drive uses by name are common/ beside it, as in tests/drives.
    std::error_code ec;
    // Overwriting lets a second Launch copy into the folder the first one filled.
    std::filesystem::copy(std::string(CLIENT_SOURCE_DIR) + "/tests/drives/common", File("common"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error_ = "cannot copy the drive prologues: " + ec.message();
        return false;
    }
    std::map<std::string, std::string> env = options_.env;
    // emplace keeps an existing entry, so a test can choose its own audio driver through
    // options.env.
    env.emplace("SDL_AUDIODRIVER", "dummy");
    if (!client_.Spawn(CLIENT_BINARY_DIR "/app/client", ClientArgs(), env, File("output.txt"))) {
        error_ = client_.startError();
        return false;
    }
    return true;
}

ProcessResult SandboxClient::Wait() {
    // The log is read only after the client has ended. The failures added below are non-fatal, so
    // the caller still gets the result.
    ProcessResult r = client_.Wait(options_.timeout);
    for (const std::string& screen : ShrunkScreens(Log())) ADD_FAILURE() << "a screen does not fit 720 x 1280: " << screen;
    // The console: it has the lines logged after the log file closed too.
    for (const std::string& line : UnstoredPreferences(r.output)) ADD_FAILURE() << "a save found no preference store: " << line;
    return r;
}

std::vector<std::string> SandboxClient::ShrunkScreens(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("screen: ");
        if (at != std::string::npos && line.find(" of its size to fit the screen") != std::string::npos)
            out.push_back(line.substr(at + 8));
    }
    return out;
}

std::vector<std::string> SandboxClient::UnstoredPreferences(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(" not stored: no preference store") != std::string::npos) out.push_back(line);
    return out;
}

ProcessResult SandboxClient::Run(const std::string& drive) {
    // A failed launch looks like a run with exit code -1 whose output is the error text.
    if (!Launch(drive)) return ProcessResult{-1, error_};
    return Wait();
}

std::vector<json> SandboxClient::GameRequests() const { return Parsed(sandbox_->GameRequests()); }

std::vector<json> SandboxClient::RequestsOf(int pktId) const {
    std::vector<json> out;
    for (const auto& line : GameRequests()) {
        const json* id = line.contains("request") ? &line["request"]["pktId"] : nullptr;
        if (id && id->is_number_integer() && id->get<int>() == pktId) out.push_back(line["request"]);
    }
    return out;
}

std::vector<int> SandboxClient::GamePktIds() const {
    std::vector<int> ids;
    for (const auto& line : GameRequests()) {
        const json* id = line.contains("request") ? &line["request"]["pktId"] : nullptr;
        if (id && id->is_number_integer() && id->get<int>() != -1) ids.push_back(id->get<int>());
    }
    return ids;
}

std::vector<json> SandboxClient::AccountRequests() const { return Parsed(sandbox_->AccountRequests()); }

std::vector<std::string> SandboxClient::AccountPaths() const {
    std::vector<std::string> paths;
    for (const auto& line : AccountRequests()) paths.push_back(line.value("path", ""));
    return paths;
}

std::string SandboxClient::Log() const { return ReadFile(File("client.log")); }

std::string SandboxClient::File(const std::string& name) const { return (dir_.path() / name).string(); }

// Reads the merged settings, so a defaultKey given in options.settings is the one returned.
std::string SandboxClient::DefaultKey() const { return settings_.value("defaultKey", ""); }

std::vector<json> SandboxClient::OfOperate(const std::vector<json>& requests, int operate) {
    std::vector<json> out;
    for (const json& request : requests)
        if (request.value("operate", 0) == operate) out.push_back(request);
    return out;
}

bool SandboxClient::SignedWith(const json& request, const std::string& key) {
    if (!request.is_object() || !request.contains("keyTime") || !request.contains("key")) return false;
    const json& time = request["keyTime"];
    const json& signature = request["key"];
    if (!time.is_number_integer() || !signature.is_string()) return false;
    // The signed text is the key followed directly by the decimal time: key "abc" with keyTime 17
    // hashes "abc17". Only the first six hex characters are compared, and exactly.
    return plat::Crypto::Sha1Hex(key + std::to_string(time.get<long long>()), true).substr(0, 6) ==
           signature.get<std::string>();
}

std::string SandboxClient::WorldScriptWith(const std::string& firstRules, const std::string& player) {
    json first = json::parse(firstRules, nullptr, false);
    json script = json::parse(sandbox::LoadWorldScript(sandbox::DefaultWorldFolder(), player, nullptr), nullptr, false);
    // The type checks come first because indexing a discarded value would throw. A script without
    // "rules" gets a null there, which is no array, so the result is empty.
    if (!first.is_array() || !script.is_object() || !script["rules"].is_array()) return {};
    // With first rules [A] and world rules [B, C] the script ends up with [A, B, C].
    for (auto& rule : script["rules"]) first.push_back(std::move(rule));
    script["rules"] = std::move(first);
    return script.dump();
}

::testing::AssertionResult SandboxClient::PlayDriveFile(const std::string& name, bool withoutShots) {
    const std::string drive = DriveFile(name, withoutShots);
    // Checked before Start, so a misspelt name fails without bringing up a sandbox.
    if (drive.empty()) return ::testing::AssertionFailure() << "no drive file tests/drives/" << name;
    if (!Start()) return ::testing::AssertionFailure() << "sandbox: " << error();
    const ProcessResult r = Run(drive);
    if (r.exitCode != 0)
        return ::testing::AssertionFailure() << name << " exited " << r.exitCode << "\n" << r.output << Log();
    return ::testing::AssertionSuccess();
}

std::string SandboxClient::DriveFile(const std::string& name, bool withoutShots) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/drives/" + name, std::ios::binary);
    std::string text, line;
    // Each kept line gets its newline back, even a last line that had none. Only lines that begin
    // with "shot " are dropped; an indented one stays.
    while (std::getline(in, line))
        if (!withoutShots || line.rfind("shot ", 0) != 0) text += line + "\n";
    return text;
}
