// No test may reach the desktop session of whoever runs it: a client started here would find the
// user's own keyring on that bus and keep test passwords in it. The address is dropped before
// main runs, so every test and every client a test starts sees no session bus; the test of the
// real keyring starts a private bus of its own.
#include <cstdlib>

namespace {
[[maybe_unused]] const bool dropped = [] {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    return true;
}();
} // namespace
