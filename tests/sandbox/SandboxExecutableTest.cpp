/*
 * Runs the built sandbox executable as a child process and checks it from outside. SandboxProcess
 * starts it with pipes on stdin and stdout; the tests read its first output line, which also shows
 * that it is up, and only then send requests, a signal or an end of stdin. Both ways of stopping
 * must give exit code 0.
 */
#include "HttpReplyText.h"
#include "TestSocket.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sandboxtest {
namespace {

// The built executable, run with pipes on stdin and stdout.
class SandboxProcess {
public:
    SandboxProcess() {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // The child must not keep the write end of its own stdin: while any copy of it is open,
        // closing ours would bring no end of file.
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string exe = CLIENT_BINARY_DIR "/sandbox";
        std::string root = CLIENT_SOURCE_DIR "/sandbox/content";
        char* argv[] = {exe.data(), const_cast<char*>("--root"), root.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops the child's ends too. With out[1] still open here, a child that died
        // early would not end the stream, and FirstLine would wait out its whole timeout.
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
    }
    ~SandboxProcess() {
        // Once Wait has reaped the child, its pid may belong to another process, so it must not be
        // signalled again.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        CloseStdin();
        close(stdout_);
    }

    // The first line of output, waiting at most `timeout`.
    std::string FirstLine(std::chrono::milliseconds timeout = 10s) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (line.find('\n') == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{stdout_, POLLIN, 0};
            if (left <= 0ms || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buf[512];
            ssize_t n = read(stdout_, buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        // Without a newline, find gives npos and the whole partial text comes back, so a timeout
        // or early end can still show what was printed. Text read after the newline is dropped.
        return line.substr(0, line.find('\n'));
    }

    // Waits for the process to end; its exit code, or -1 on timeout or a signal death.
    int Wait(std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // WNOHANG returns at once while the child still runs, which lets the loop keep its
            // deadline.
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            pollfd none{};
            poll(&none, 0, 10); // a short bounded wait between checks
        }
        return -1;
    }

    void CloseStdin() {
        if (stdin_ >= 0) close(stdin_);
        // The mark makes a second call do nothing, as when the destructor follows a test that
        // closed stdin itself.
        stdin_ = -1;
    }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int stdin_ = -1, stdout_ = -1;
    bool exited_ = false;
};

TEST(SandboxExecutableTest, PrintsItsAddressesServesAndStopsOnSigterm) {
    SandboxProcess p;
    const std::string line = p.FirstLine();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m,
                                 std::regex(R"(content=http://127\.0\.0\.1:(\d+)/ account=http://127\.0\.0\.1:(\d+) )"
                                            R"(game=ws://127\.0\.0\.1:(\d+) tcp=127\.0\.0\.1:(\d+))")))
        << line;
    const auto contentPort = static_cast<std::uint16_t>(std::stoi(m[1]));
    auto version = HttpReplyText::Parse(
        HttpExchange(contentPort, "GET", "/qvtDravikAndroidTap/1/versiontable.txt?a=1700000000000"));
    EXPECT_EQ(version.status, 200);
    EXPECT_EQ(version.body, "version1700000000000.txt");
    // The body of the first reply is the file name to ask for next, so the two requests follow one
    // another as a chain.
    auto list = HttpReplyText::Parse(HttpExchange(contentPort, "GET", "/qvtDravikAndroidTap/1/" + version.body));
    EXPECT_EQ(list.status, 200);

    ASSERT_EQ(kill(p.Pid(), SIGTERM), 0);
    // A child killed by the signal itself would give -1, so 0 means it caught SIGTERM and ended in
    // its own way.
    EXPECT_EQ(p.Wait(), 0);
}

TEST(SandboxExecutableTest, StopsWhenStdinCloses) {
    SandboxProcess p;
    ASSERT_FALSE(p.FirstLine().empty());
    p.CloseStdin();
    EXPECT_EQ(p.Wait(), 0);
}

} // namespace
} // namespace sandboxtest
