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
