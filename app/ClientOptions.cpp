/*
 * Turns the argument list into a ClientOptions or one error message. Parse walks the arguments
 * once, from left to right, and stops at the first bad one; a repeated option overwrites the
 * earlier value. Options left out get their defaults after the walk, from the environment and the
 * shipped folder. Scene names and link addresses are checked by small helpers, and Parse words the
 * errors for them.
 */
#include "app/ClientOptions.h"

#include <cstdlib>
#include <filesystem>

#include "app/DriveScript.h"
#include "core/SceneName.h"

#ifndef CLIENT_RES_DIR
// A relative fallback, so it depends on the working directory when the build defines no path.
#define CLIENT_RES_DIR "res"
#endif

// A variable that is set but empty counts as unset, otherwise the folder would become the relative
// path "client".
std::string ClientOptions::DefaultDataFolder() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "client").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "client").string();
    return "client-data";
}

const char* ClientOptions::Usage() {
    return "usage: client [--data DIR] [--shipped DIR] [--settings FILE] [--headless] [--fast]\n"
           "              [--drive FILE] [--quit-after SECONDS] [--log FILE] [--scene demo|preview|NAME]\n"
           "              [--link HOST:PORT]\n";
}

namespace {
bool IsGameScene(const std::string& name) {
    for (const char* scene : {SceneName::StartScene, SceneName::RestartScene, SceneName::PreLoadScene,
                              SceneName::MainScene, SceneName::BattleScene, SceneName::CreateRoleScene,
                              SceneName::BattleLoadScene, SceneName::MovieScene})
        if (name == scene) return true;
    return false;
}

// Splits at the last colon, so "::1:7000" gives host "::1" and port 7000. The outputs are written
// only on success.
bool ParseLink(const std::string& text, std::string& host, int& port) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    const std::string digits = text.substr(colon + 1);
    // Five digits at most keep std::stoi from overflowing; "99999" still gets through here and
    // fails the range check below.
    if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const int p = std::stoi(digits);
    if (p < 1 || p > 65535) return false;
    host = text.substr(0, colon);
    port = p;
    return true;
}
} // namespace

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ClientOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--data --fast" names a folder
        // "--fast". Moving i on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string seconds;
        if (a == "--headless") o.headless = true;
        else if (a == "--fast") o.fast = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--data") { if (!value(o.dataFolder)) return std::nullopt; }
        else if (a == "--shipped") { if (!value(o.shippedFolder)) return std::nullopt; }
        else if (a == "--settings") {
            if (!value(o.settingsFile)) return std::nullopt;
            // Once the default path is filled in below, settingsFile alone can't tell whether the
            // user named it.
            o.settingsGiven = true;
        } else if (a == "--drive") { if (!value(o.driveFile)) return std::nullopt; }
        else if (a == "--log") { if (!value(o.logFile)) return std::nullopt; }
        else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene != "demo" && o.scene != "preview" && !IsGameScene(o.scene)) {
                error = "--scene needs demo, preview or a scene name, not \"" + o.scene + "\"";
                return std::nullopt;
            }
        } else if (a == "--link") {
            std::string link;
            if (!value(link)) return std::nullopt;
            if (!ParseLink(link, o.linkHost, o.linkPort)) {
                error = "--link needs HOST:PORT, not \"" + link + "\"";
                return std::nullopt;
            }
        }
        else if (a == "--quit-after") {
            if (!value(seconds)) return std::nullopt;
            if (!DriveScript::ParseSeconds(seconds, o.quitAfter)) {
                error = "--quit-after needs a number of seconds, not \"" + seconds + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // The shipped folder must be settled before the settings path, which is built from it:
    // "--shipped /x" alone gives /x/settings.json.
    if (o.shippedFolder.empty()) o.shippedFolder = CLIENT_RES_DIR;
    if (o.dataFolder.empty()) o.dataFolder = DefaultDataFolder();
    if (o.settingsFile.empty()) o.settingsFile = (std::filesystem::path(o.shippedFolder) / "settings.json").string();
    return o;
}
