/*
 * Starts child processes with posix_spawn, waits for them against a deadline and collects what
 * they wrote. Spawn builds the arguments and environment, sends the output into files and records
 * the pid; Wait reaps the child through WaitFor and only then reads the output file. A positive
 * pid_ stands for a child still to be reaped, and the other methods decide by it. VirtualDisplay
 * starts Xvfb in a similar way but learns its display number through a pipe.
 */
#include "ClientProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

// Waits for pid at most `timeout`; its exit code, or -1 (killed) when it runs over.
int WaitFor(int pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // The child is checked before the deadline, so a timeout of zero still gets the exit code of
    // one that has already ended and kills one that has not. Kill and the destructor rely on this.
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait is short; it reaps the child, which
            // would otherwise stay as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        poll(nullptr, 0, 10); // a short bounded pause between checks
    }
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Inherited variables that extra names are dropped first, so no name it sets appears twice: with
// DISPLAY=:0 inherited and DISPLAY set to :5 in extra, only DISPLAY=:5 is passed on.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        if (!extra.count(kv.substr(0, kv.find('=')))) out.push_back(kv);
    }
    for (const auto& [k, v] : extra) out.push_back(k + "=" + v);
    return out;
}

// The pointers lead into v's own strings, so v must stay alive and unchanged until the spawn call
// returns. The null at the end marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& v) {
    std::vector<char*> p;
    for (auto& s : v) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

} // namespace

ProcessResult RunProcess(const std::string& exe, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, const std::string& outputFile,
                         std::chrono::milliseconds timeout, const std::string& errorFile) {
    ChildProcess child;
    if (!child.Spawn(exe, args, env, outputFile, errorFile)) return ProcessResult{-1, child.startError()};
    return child.Wait(timeout);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) WaitFor(pid_, std::chrono::milliseconds(0)); // kills it
}

bool ChildProcess::Spawn(const std::string& exe, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, const std::string& outputFile,
                         const std::string& errorFile) {
    // Taking a second child would overwrite the first one's pid, and nothing could reap or kill
    // that one any more.
    if (pid_ > 0) {
        startError_ = "a process is running already";
        return false;
    }
    std::vector<std::string> argv{exe};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envv = Environment(env);
    auto argp = Pointers(argv), envp = Pointers(envv);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so stdout already points at the file when
    // stderr is duplicated from it. Sharing one descriptor also shares the write position, so
    // neither stream overwrites the other.
    if (errorFile.empty()) posix_spawn_file_actions_adddup2(&fa, STDOUT_FILENO, STDERR_FILENO);
    else posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, which is why rc and not errno goes to strerror.
    const int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        startError_ = "cannot start " + exe + ": " + std::strerror(rc);
        return false;
    }
    pid_ = pid;
    outputFile_ = outputFile;
    return true;
}

ProcessResult ChildProcess::Wait(std::chrono::milliseconds timeout) {
    ProcessResult r;
    if (pid_ <= 0) {
        r.output = startError_.empty() ? "no process started" : startError_;
        return r;
    }
    r.exitCode = WaitFor(pid_, timeout);
    // Once reaped, the pid may be given to another process, so it is forgotten here and the
    // destructor cannot signal a stranger.
    pid_ = -1;
    std::ifstream in(outputFile_, std::ios::binary);
    r.output.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

bool ChildProcess::Ended() const {
    if (pid_ <= 0) return true;
    siginfo_t info{};
    // WNOWAIT leaves the child to be reaped by Wait. With WNOHANG the call also returns 0 when
    // nothing has ended, so the zeroed si_pid tells the two apart.
    return waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
}

VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe";
        return;
    }
    // Xvfb inherits the write end of the pipe under the same number, so that number can go on its
    // command line.
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> argv{"Xvfb", "-displayfd", fd, "-screen", "0", "800x1400x24", "-nolisten", "tcp"};
    std::vector<std::string> envv = Environment({});
    auto argp = Pointers(argv), envp = Pointers(envv);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &fa, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // With the parent's copy of the write end closed, the read below sees the end of the pipe if
    // Xvfb dies, instead of waiting out the deadline.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        why_ = std::string("Xvfb cannot be started (") + std::strerror(rc) + "); ./x setup installs it";
        return;
    }
    pid_ = pid;
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        // The time left is worked out anew on each pass, so all reads together share the 15
        // seconds. The number may come in pieces: "1" and then "2\n" make display ":12".
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) break;
        char buf[32];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, size_t(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        // pid_ stays set here, so the destructor still stops this Xvfb.
        why_ = "Xvfb started but reported no display";
        return;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    // SIGTERM comes first because it lets Xvfb remove its lock file and socket, which SIGKILL
    // would leave behind.
    kill(pid_, SIGTERM);
    WaitFor(pid_, std::chrono::seconds(5)); // kills it when it does not end by then
}
