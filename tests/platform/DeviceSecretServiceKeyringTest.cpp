#include <gtest/gtest.h>

#include "platform/device/CredentialStore.h"
#include "platform/device/Folders.h"
#include "platform/device/KeyringAttribute.h"
#include "platform/device/SecretServiceKeyring.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "support/WaitUntil.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

extern char** environ;

namespace {
// Sets the session bus address for one test and takes it away again (tests run with none).
class BusAddress {
public:
    explicit BusAddress(const std::optional<std::string>& value) {
        if (value) ::setenv("DBUS_SESSION_BUS_ADDRESS", value->c_str(), 1);
        else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~BusAddress() { ::unsetenv("DBUS_SESSION_BUS_ADDRESS"); }
};

// A socket that takes connections and never says a word: a bus that hangs.
class SilentSocket {
public:
    explicit SilentSocket(const std::string& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 && ::listen(fd_, 4) == 0;
    }
    ~SilentSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};
} // namespace

// Headless and CI machines have no bus, or one that cannot answer: the probe says "none" within
// its time-out, never launches a bus, and says in one line that the file keeps the passwords.
TEST(DeviceSecretServiceKeyring, WithoutAnAnsweringBusTheAnswerIsNoneAtOnce) {
    testsupport::TempDir tmp;
    const std::string silent = (tmp.path() / "silent").string();
    SilentSocket hanging(silent);
    ASSERT_TRUE(hanging.ok());
    const std::optional<std::string> addresses[] = {
        std::nullopt, "", "unix:path=" + (tmp.path() / "nobody").string(), "unix:path=" + silent};
    constexpr auto kTimeout = std::chrono::milliseconds(300);
    for (const auto& address : addresses) {
        SCOPED_TRACE(address.value_or("(unset)"));
        BusAddress bus(address);
        testsupport::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(plat::SecretServiceKeyring::Open(kTimeout), nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeout + std::chrono::seconds(1));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("owner-only file"), std::string::npos) << log.Lines()[0];
    }
}

namespace {
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// One process of the stand-in session, with its stdin and stdout on pipes; killed by its id
// when the test ends.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        std::vector<std::string> env = extraEnv;
        auto overridden = [&](const std::string& kv) {
            for (const auto& e : extraEnv)
                if (kv.compare(0, e.find('=') + 1, e, 0, e.find('=') + 1) == 0) return true;
            return false;
        };
        for (char** e = environ; *e; ++e)
            if (!overridden(*e)) env.emplace_back(*e);
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        if (::posix_spawnp(&pid_, argv[0].c_str(), &fa, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
    }
    ~Child() {
        if (stdin_ >= 0) ::close(stdin_);
        if (stdout_ >= 0) ::close(stdout_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0; }
    void Write(const std::string& text) {
        if (::write(stdin_, text.data(), text.size()) < 0) return;
        ::close(stdin_);
        stdin_ = -1;
    }
    // The first line the process prints, waiting at most `limit` for it.
    std::string ReadLine(std::chrono::milliseconds limit) {
        std::string line;
        pollfd p{stdout_, POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, static_cast<int>(limit.count())) > 0 && ::read(stdout_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
};
} // namespace

// The real library against a real Secret Service: a private bus and a keyring daemon whose files
// live in the test's folder, never the user's. Skipped where the daemon is not installed.
TEST(DeviceSecretServiceKeyring, KeepsAndForgetsPasswordsInARealKeyringDaemon) {
    if (!OnPath("dbus-daemon") || !OnPath("gnome-keyring-daemon"))
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring-daemon here";
    testsupport::TempDir tmp;
    const auto home = tmp.path() / "home";
    std::filesystem::create_directories(home / "data");
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    // No service files: nothing is started on demand, so only the daemon below can answer.
    const auto config = tmp.path() / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (tmp.path() / "bus").string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\""
                             " eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                             "</busconfig>";
    const std::vector<std::string> session = {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                                              "XDG_RUNTIME_DIR=" + (home / "run").string()};
    Child bus({"dbus-daemon", "--config-file=" + config.string(), "--nofork", "--print-address=1"}, session);
    ASSERT_TRUE(bus.running());
    const std::string address = bus.ReadLine(std::chrono::seconds(5));
    if (address.empty()) GTEST_SKIP() << "dbus-daemon does not start here";
    std::vector<std::string> daemonEnv = session;
    daemonEnv.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
    Child daemon({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, daemonEnv);
    ASSERT_TRUE(daemon.running());
    daemon.Write("test-keyring-pw");  // creates its login keyring, unlocked

    BusAddress env(address);
    std::unique_ptr<plat::SecretServiceKeyring> keyring;
    {
        testsupport::LogCapture quiet;  // each try before the daemon is on the bus logs one line
        testsupport::WaitUntil([&] { return (keyring = plat::SecretServiceKeyring::Open()) != nullptr; },
                               std::chrono::seconds(10));
    }
    if (!keyring) GTEST_SKIP() << "gnome-keyring-daemon does not answer on a private bus here";

    plat::Folders folders(tmp.path() / "shipped", tmp.path() / "game");
    const auto file = tmp.path() / "game" / std::string(plat::CredentialStore::kFileName);
    ASSERT_TRUE(plat::CredentialStore(folders, nullptr).SetPassword("player1", "pass1234"));
    {
        plat::CredentialStore store(folders, keyring.get());
        EXPECT_EQ(store.GetPassword("player1"), "pass1234");
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).find("pass1234"), std::string::npos);
    plat::CredentialStore again(folders, keyring.get());
    EXPECT_EQ(again.GetPassword("player1"), "pass1234");
    EXPECT_TRUE(again.SetPassword("player1", ""));
    EXPECT_EQ(again.GetPassword("player1"), "");
    EXPECT_EQ(keyring->Lookup("elsewhere", "player1"), std::string());

    // A name of bytes that are not UTF-8 is kept, found and forgotten in the keyring itself
    // without a word from GLib, and never meets the entry of the plain name its hex digits spell.
    const std::string odd = "pl\xffyer", spelled = "706cff796572";
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(again.SetPassword(odd, "odd-pw"));
    EXPECT_TRUE(again.SetPassword(spelled, "plain-pw"));
    EXPECT_EQ(keyring->Lookup("elsewhere", odd), std::string());
    EXPECT_EQ(again.GetPassword(odd), "odd-pw");
    std::ifstream kept(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}).find("odd-pw"), std::string::npos);
    EXPECT_TRUE(again.SetPassword(odd, ""));
    EXPECT_EQ(again.GetPassword(odd), "");
    EXPECT_EQ(again.GetPassword(spelled), "plain-pw");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The Secret Service takes valid UTF-8 without NUL only. Such names stay as they are, under the
// attribute earlier builds stored them with; any other goes hex-encoded under one of its own.
TEST(DeviceSecretServiceKeyring, AttributesHoldNamesOfAnyBytes) {
    const struct {
        std::string text;
        const char* name;
        const char* value;
    } cases[] = {
        {"player1", "user", "player1"},
        {"勇者\xEF\xBF\xBD", "user", "勇者\xEF\xBF\xBD"},  // a real U+FFFD is text
        {"", "user", ""},
        {"pl\xffyer", "userHex", "706cff796572"},
        {std::string("a\0b", 3), "userHex", "610062"},  // a NUL would cut the name short
        {"\xED\xA0\x80", "userHex", "eda080"},          // an encoded surrogate
        {"\xC0\xAF", "userHex", "c0af"},                // an overlong "/"
        {"\xE5\x8B", "userHex", "e58b"},                // a character cut short
    };
    for (const auto& c : cases) {
        const plat::KeyringAttribute a = plat::KeyringAttribute::Of("user", c.text);
        EXPECT_EQ(a.name, c.name) << c.value;
        EXPECT_EQ(a.value, c.value);
    }
}
