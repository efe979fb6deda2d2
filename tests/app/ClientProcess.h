#pragma once
#include <chrono>
#include <map>
#include <string>
#include <vector>

// Runs a built executable with extra environment, its stdout and stderr into one file (stderr
// into `errorFile` instead when one is named), and waits for it with a bounded timeout (killed
// when it runs over).
struct ProcessResult {
    int exitCode = -1; // -1: killed, timed out or did not start
    std::string output;
};

ProcessResult RunProcess(const std::string& exe, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, const std::string& outputFile,
                         std::chrono::milliseconds timeout, const std::string& errorFile = "");

// The same in two halves, for a test that acts while the process runs: Spawn starts it and
// returns at once; Wait waits (bounded, killing it when it runs over) and reads its output. A
// process still running when the object goes is killed.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False (why in startError()) when it could not be started, or one is running already.
    bool Spawn(const std::string& exe, const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const std::string& outputFile, const std::string& errorFile = "");
    ProcessResult Wait(std::chrono::milliseconds timeout);
    bool Running() const { return pid_ > 0; }
    // Whether it has ended by itself; it stays to be waited for.
    bool Ended() const;
    // Kills it at once (SIGKILL) unless it has ended; the result as Wait gives it.
    ProcessResult Kill() { return Wait(std::chrono::milliseconds(0)); }
    const std::string& startError() const { return startError_; }

private:
    int pid_ = -1;
    std::string outputFile_, startError_;
};

// A virtual X display for window tests, on a display number Xvfb picks itself; stopped when the
// object goes. display() is empty when none could be started (why() says why).
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

private:
    int pid_ = -1;
    std::string display_;
    std::string why_;
};
