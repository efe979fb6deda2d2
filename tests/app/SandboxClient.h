#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "sandbox/Sandbox.h"
#include "support/TestGame.h"

// The built client played against the in-process sandbox, for tests of the whole road: the
// sandbox on ports the system chooses, serving the build's content tree (build/sandbox-content,
// signed with the development key, the same tree ./x run serves) and a sample world; a settings
// file that points the client at it (res/settings.json with the sandbox's addresses, every other
// address on the build's content or account server moved along, loadServerFromServer true and
// the development publisherPublicKey); the client run headless on the fast clock with a drive file,
// in a temp folder of its own (data folder, log, drive file with the prologues of tests/drives/common
// beside it, settings). The data folder stays for
// every run of one SandboxClient, so a second Run starts with what the first saved (the account).
//
//   SandboxClient::Options options;          // all optional
//   options.player = "new";
//   SandboxClient road(options);
//   ASSERT_TRUE(road.Start()) << road.error();
//   auto r = road.Run("waitfor UIRoot/MainPanel 30\nquit\n");
//   EXPECT_EQ(r.exitCode, 0) << r.output;
//   auto requests = road.GameRequests();     // {"conn", "key", "request": {...}} each
//   EXPECT_TRUE(SandboxClient::InOrder(road.GamePktIds(), {0, 2}));
//   EXPECT_TRUE(SandboxClient::SignedWith(requests[0]["request"], road.DefaultKey())); // the login
//   EXPECT_TRUE(SandboxClient::SignedWith(requests[1]["request"], requests[1]["key"])); // after pd 1006
class SandboxClient {
public:
    struct Options {
        std::string world;                    // empty: sandbox/world of the source tree
        std::string player = "returning";     // the world's player variant: "returning" or "new"
        std::string gameScript;               // JSON text that replaces the world's script
        std::map<std::string, sandbox::ContentFault> contentFaults; // by path, e.g. "/qvtDravikAndroidTap/..."
        std::map<std::string, std::string> accountReplies;           // by command path, JSON text
        nlohmann::json settings = nlohmann::json::object();          // more settings, over the generated ones
        std::vector<std::string> clientArgs;  // more client options, e.g. {"--scene", "preview"}
        // For screenshots (drive step shot): false, with DISPLAY of a VirtualDisplay in env.
        bool headless = true;
        std::map<std::string, std::string> env; // more environment for the client
        std::chrono::milliseconds timeout{60000}; // the whole client run; it is killed after it
    };

    SandboxClient();
    explicit SandboxClient(Options options);
    ~SandboxClient(); // kills a client still running, stops the sandbox

    // Starts the sandbox and writes the settings file; false with error() when it cannot.
    bool Start();
    const std::string& error() const { return error_; }

    // Runs the client with this drive file to its end: exit code and console output.
    ProcessResult Run(const std::string& drive);
    // The same in two halves, to act on the sandbox while the client runs (change the script,
    // add a fault, wait for a request with sandbox().WaitForGameRequests).
    // Every run fails the test for each screen the run drew shrunk to fit the 720 x 1280 screen
    // (its widgets reach past it), naming the screen, and for each save that found no store.
    bool Launch(const std::string& drive);
    ProcessResult Wait();
    // The launched client killed at once (SIGKILL), as a phone ends an app; exit code -1, unless
    // it had ended by itself (ClientEnded).
    ProcessResult Kill() { return client_.Kill(); }
    bool ClientEnded() const { return client_.Ended(); }
    // The screens a client log says were drawn shrunk, with the log's line for each.
    static std::vector<std::string> ShrunkScreens(const std::string& log);
    // The lines of saves that found no preference store in a client's output (every run fails
    // the test for each: the store outlives every screen, up to the last destroy step at quit).
    static std::vector<std::string> UnstoredPreferences(const std::string& output);

    sandbox::Sandbox& sandbox() { return *sandbox_; }
    // Every game request so far, parsed: "conn" (1, 2, ... per connection), "key" (the session
    // key that connection was given in pd 1006), "via", "time", "request" (or "error").
    std::vector<nlohmann::json> GameRequests() const;
    // The request bodies of one pktId, in the order they arrived.
    std::vector<nlohmann::json> RequestsOf(int pktId) const;
    // The pktId of every game request in order, heartbeats (-1) left out.
    std::vector<int> GamePktIds() const;
    // Every account request so far: "path", "query" (holds passwords: never print it), "time".
    std::vector<nlohmann::json> AccountRequests() const;
    std::vector<std::string> AccountPaths() const;

    // The client's log of the last run.
    std::string Log() const;
    // A file of this run's temp folder.
    std::string File(const std::string& name) const;
    const nlohmann::json& settings() const { return settings_; }
    // The settings' built-in session key, which signs every request before pd 1006.
    std::string DefaultKey() const;

    // The sample world's script for `player` with `firstRules` (a JSON list of rules) tried before
    // its own, for options.gameScript; e.g. the first connection dropped at its first
    // heartbeat: R"([{"on": -1, "times": 1, "do": [{"drop": true}]}])". Empty when either is bad.
    static std::string WorldScriptWith(const std::string& firstRules, const std::string& player = "returning");

    // Whether a game request's 6-character "key" is the signature of its "keyTime" with `key`.
    static bool SignedWith(const nlohmann::json& request, const std::string& key);
    // The text of tests/drives/NAME ("" when missing); without its `shot` lines when asked, for
    // the headless runs that leave pictures out.
    static std::string DriveFile(const std::string& name, bool withoutShots = false);
    // Starts the sandbox and plays that drive file to its end; a failure carries the exit code,
    // the client's output and its log.
    ::testing::AssertionResult PlayDriveFile(const std::string& name, bool withoutShots = false);
    // The requests among `requests` whose "operate" is `operate`, in the order sent.
    static std::vector<nlohmann::json> OfOperate(const std::vector<nlohmann::json>& requests, int operate);
    // Whether `wanted` appears in `seen` in this order, other entries between them allowed.
    template <class T>
    static bool InOrder(const std::vector<T>& seen, const std::vector<T>& wanted) {
        std::size_t at = 0;
        for (const T& item : seen)
            if (at < wanted.size() && item == wanted[at]) ++at;
        return at == wanted.size();
    }

private:
    std::vector<std::string> ClientArgs() const;

    Options options_;
    testsupport::TempDir dir_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    nlohmann::json settings_;
    ChildProcess client_;
    std::string error_;
};
