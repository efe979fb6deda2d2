#pragma once
#include <optional>
#include <string>
#include <vector>

// The desktop host's command line.
struct ClientOptions {
    std::string dataFolder;    // writable; default under the user's data home
    std::string shippedFolder; // read-only content; default the source tree's res/
    std::string settingsFile;  // the build's settings; default <shipped>/settings.json
    bool settingsGiven = false;
    bool headless = false;
    bool fast = false;         // virtual clock: frames of 1/60 s as fast as they run
    std::string driveFile;
    double quitAfter = -1;     // seconds of clock time; < 0: never
    std::string logFile;
    // The first scene: one of the game's scenes by name (the boot screen's "StartScene" by
    // default), "demo" (the confirm dialog) or "preview" (the root object and an empty panel
    // manager, for opening the developer panels by id).
    std::string scene = "StartScene";
    // Developer link to a game server at start ("HOST:PORT"); empty: none.
    std::string linkHost;
    int linkPort = 0;
    bool help = false;

    // Reads argv (without the program name); nullopt with `error` set on a bad option.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // $XDG_DATA_HOME/client, else $HOME/.local/share/client, else ./client-data.
    static std::string DefaultDataFolder();
};
