// sandbox --root DIR [--content-port P] [--account-port P] [--game-port P] [--tcp-port P]
//         [--world DIR] [--player NAME] [--config FILE] [--log FILE]
// Prints one line with the chosen addresses, then serves until SIGTERM/SIGINT or until stdin
// (when it is a pipe or a terminal) closes.
#include "platform/runtime/Log.h"
#include "sandbox/Sandbox.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns the exit status for a bad command line, 2, so that main can print and leave in one
// statement; a failed start gives 1 instead.
int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "sandbox: %s\nusage: sandbox --root DIR [--content-port P] [--account-port P] [--game-port P] "
                 "[--tcp-port P]\n               [--world DIR] [--player NAME] [--config FILE] [--log FILE]\n",
                 why.c_str());
    return 2;
}

// The whole text must be digits up to 65535: "8080" and "0" pass, while "", "-1", "80x" and
// "65536" fail. The port is written on success alone, so a refused value leaves the setting as it
// was.
bool ParsePort(const std::string& text, std::uint16_t& port) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || p != text.data() + text.size() || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

// A regular file or /dev/null reaches its end at once and would stop the server right after the
// start, so these are not watched. A stdin that is already closed makes fstat fail and counts the
// same.
bool StdinIsWatchable() {
    struct stat st{};
    if (fstat(STDIN_FILENO, &st) != 0) return false;
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || isatty(STDIN_FILENO);
}

} // namespace

int main(int argc, char** argv) {
    sandbox::SandboxConfig config;
    std::string configFile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Options come in pairs of name and value, so this is tested before the name is looked at:
        // a lone --help is reported as missing its value.
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        std::string value = argv[++i];
        // The four port options differ just in the field they fill; null means that the name is
        // one of the others or unknown.
        std::uint16_t* port = arg == "--content-port" ? &config.contentPort
                              : arg == "--account-port" ? &config.accountPort
                              : arg == "--game-port"    ? &config.gamePort
                              : arg == "--tcp-port"     ? &config.tcpPort
                                                        : nullptr;
        if (port) {
            if (!ParsePort(value, *port)) return Usage("bad port " + value);
        } else if (arg == "--root") {
            config.root = value;
        } else if (arg == "--config") {
            configFile = value;
        } else if (arg == "--world") {
            config.world = value;
        } else if (arg == "--player") {
            config.player = value;
        } else if (arg == "--log") {
            config.requestLogFile = value;
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (config.root.empty()) return Usage("--root is required");
    struct stat st{};
    if (stat(config.root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Usage("no folder " + config.root);
    if (config.world.empty()) {
        // A root of data/content leads to data/world. The ".." is resolved in the text of the
        // path, without following links. If that folder is missing the setting stays empty and the
        // start goes on, unlike a folder named with --world, which must exist.
        const std::string beside = (std::filesystem::path(config.root) / ".." / "world").lexically_normal().string();
        if (stat(beside.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) config.world = beside;
    } else if (stat(config.world.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return Usage("no folder " + config.world);
    }
    if (!configFile.empty()) {
        // Read after the loop, so the place of --config among the options makes no difference.
        std::ifstream in(configFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        if (!in || !config.LoadJson(text.str(), &why)) return Usage("config " + configFile + ": " + why);
    }

    // Block the stop signals before any thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sandbox::Sandbox sb(config);
    std::string error;
    if (!sb.Start(&error)) {
        std::fprintf(stderr, "sandbox: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", sb.AddressLine().c_str());
    // Output to a pipe is buffered in blocks, so without the flush a parent process waiting for
    // this line would not get it while the server runs.
    std::fflush(stdout);

    if (StdinIsWatchable()) {
        // Detached because the thread may sit in read for good and could not be joined at the end.
        std::thread([] {
            char buf[256];
            while (read(STDIN_FILENO, buf, sizeof buf) > 0) {
            }
            // The signal is blocked in the threads of the process, so it stays pending until the
            // sigwait below takes it. A closed stdin thus ends the server on the same path as an
            // outside SIGTERM.
            kill(getpid(), SIGTERM);
        }).detach();
    }
    int signal = 0;
    // The main thread sleeps here until a stop signal comes. Stop then runs as ordinary code, free
    // of the limits that apply inside a signal handler.
    sigwait(&stopSignals, &signal);
    sb.Stop();
    plat::Log::Info("sandbox: stopped");
    return 0;
}
