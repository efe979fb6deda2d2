#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace sandbox {

// How the content server misbehaves for one path. Zero values mean "behave normally".
struct ContentFault {
    int status = 0;               // answer with this HTTP status and no file
    std::size_t stallAfter = 0;   // with stallSeconds: send this many body bytes, then pause
    double stallSeconds = 0;
    std::size_t bytesPerSecond = 0; // trickle the body at this rate
    long long dropAfter = -1;     // close the socket after this many body bytes (0: before any reply)
    int times = -1;               // apply to this many requests, then serve normally; -1: always
};

// Drops of game connections at random moments, for soaks of the client's reconnect. Each drop is
// a reset without a close; `count` bounds them over the sandbox's life.
struct GameDrops {
    int count = 0;            // drops in all; 0: none
    double minSeconds = 0;    // each connection is dropped at a random moment this long
    double maxSeconds = 0;    //   after it opens (maxSeconds 0: no timed drops)
    double onRequest = 0;     // chance that a request with a scripted answer gets a drop instead
    unsigned seed = 1;        // the same seed gives the same moments and choices
};

// Everything the sandbox needs to start. Ports 0 let the system choose.
struct SandboxConfig {
    std::string root;             // content folder served by the content server
    std::uint16_t contentPort = 0;
    std::uint16_t accountPort = 0;
    std::uint16_t gamePort = 0;   // WebSocket
    std::uint16_t tcpPort = 0;    // length-prefixed frames
    std::map<std::string, ContentFault> contentFaults; // by request path, e.g. "/a/b.txt"
    std::map<std::string, std::string> accountReplies; // by command path, JSON text each
    std::string gameScript;       // JSON text; empty: the world's script for `player`
    std::string world;            // the sample world's folder (game/, account/); empty: sandbox/world
    std::string player = "returning"; // the world's player variant: game/<player>.json
    std::string requestLogFile;   // game requests are also appended here, one JSON line each
    GameDrops gameDrops;

    // Reads a config file's sections ("content", "account", "game") into this record; keeps what
    // the text does not mention. False with a reason when the text is malformed.
    bool LoadJson(const std::string& text, std::string* error);
    // `world`, or sandbox/world of the source tree when it is empty.
    std::string WorldFolder() const;
};

} // namespace sandbox
