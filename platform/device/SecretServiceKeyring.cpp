#include "platform/device/SecretServiceKeyring.h"

#include "platform/device/KeyringAttribute.h"
#include "platform/runtime/Log.h"
#include "platform/text/Utf.h"

#include <cstdlib>
#include <string>

#if CLIENT_HAVE_LIBSECRET
#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace plat {

namespace {
void LogFileFallback(const std::string& why) {
    Log::Info("Credential store: no desktop keyring answers (" + why +
              "); saved passwords stay in the owner-only file");
}

// The bus the environment names. Without one nothing may be asked: GLib would otherwise try to
// launch a bus of its own for the display, which on a headless machine waits or fails slowly.
const char* SessionBusAddress() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address ? address : nullptr;
}
} // namespace

#if CLIENT_HAVE_LIBSECRET

namespace {
const SecretSchema* Schema() {
    // DONT_MATCH_NAME: entries are found by their attributes alone, so a later rename of the
    // schema still finds what an earlier build stored.
    static const SecretSchema schema = {
        "client.SavedPassword",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"scopeHex", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"userHex", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, {}}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Cancels one blocking call when it outlasts its time. The libsecret and GDBus sync calls spin
// a loop of their own; a cancel from another thread is the one way they accept to stop early.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds limit) : cancellable_(g_cancellable_new()) {
        watcher_ = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) g_cancellable_cancel(cancellable_);
        });
    }
    ~Deadline() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_one();
        watcher_.join();
        g_object_unref(cancellable_);
    }
    GCancellable* get() const { return cancellable_; }

private:
    GCancellable* cancellable_;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread watcher_;
};

// The error's text names the D-Bus failure, never an argument: safe to log.
std::string Take(GError*& error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    error = nullptr;
    return text;
}

// The entry's two attributes (the table keeps copies of the texts); texts that are not valid
// UTF-8 are hex-encoded under attributes of their own (KeyringAttribute).
GHashTable* Attributes(std::string_view scope, std::string_view user) {
    const KeyringAttribute where = KeyringAttribute::Of("scope", scope), who = KeyringAttribute::Of("user", user);
    return secret_attributes_build(Schema(), where.name.c_str(), where.value.c_str(), who.name.c_str(),
                                   who.value.c_str(), nullptr);
}

// What the desktop's keyring manager lists: the readable name, bytes that are not UTF-8 (and a
// NUL, which would cut the text) shown as U+FFFD.
std::string Label(std::string_view user) {
    std::string name = Utf::Sanitize(user);
    for (size_t at = name.find('\0'); at != std::string::npos; at = name.find('\0', at))
        name.replace(at, 1, "\xEF\xBF\xBD");
    return "Saved game password (" + name + ")";
}
} // namespace

struct SecretServiceKeyring::Impl {
    std::chrono::milliseconds timeout{};
    GDBusConnection* bus = nullptr;
    SecretService* service = nullptr;
    ~Impl() {
        // libsecret keeps its service, and GLib the shared bus, for the whole process unless
        // both are let go; the bus's own close is delivered on GLib's default loop, which
        // nothing else in the game runs.
        if (service) g_object_unref(service);
        secret_service_disconnect();
        if (bus) g_object_unref(bus);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }
};

std::unique_ptr<SecretServiceKeyring> SecretServiceKeyring::Open(std::chrono::milliseconds timeout) {
    if (!SessionBusAddress()) {
        LogFileFallback("no session bus");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->timeout = timeout;
    GError* error = nullptr;
    {
        Deadline deadline(timeout);
        impl->bus = g_bus_get_sync(G_BUS_TYPE_SESSION, deadline.get(), &error);
    }
    if (!impl->bus) {
        LogFileFallback("the session bus cannot be reached: " + Take(error));
        return nullptr;
    }
    // GLib ends the whole process when its shared session bus closes, unless told otherwise; a
    // desktop session that restarts its bus must not take the game with it.
    g_dbus_connection_set_exit_on_close(impl->bus, FALSE);
    // The service's own property read answers only when a keyring daemon is there (started on
    // demand by the bus when it is installed but not yet running).
    GVariant* reply = g_dbus_connection_call_sync(
        impl->bus, "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.Secret.Service", "Collections"), nullptr, G_DBUS_CALL_FLAGS_NONE,
        static_cast<int>(timeout.count()), nullptr, &error);
    if (!reply) {
        LogFileFallback("no Secret Service on the session bus: " + Take(error));
        return nullptr;
    }
    g_variant_unref(reply);
    {
        Deadline deadline(timeout);
        impl->service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, deadline.get(), &error);
    }
    if (!impl->service) {
        LogFileFallback("the Secret Service did not open a session: " + Take(error));
        return nullptr;
    }
    Log::Info("Credential store: saved passwords are kept in the desktop keyring (Secret Service)");
    return std::unique_ptr<SecretServiceKeyring>(new SecretServiceKeyring(std::move(impl)));
}

std::optional<std::string> SecretServiceKeyring::Lookup(std::string_view scope, std::string_view userName) {
    GHashTable* attributes = Attributes(scope, userName);
    GError* error = nullptr;
    SecretValue* found = nullptr;
    {
        Deadline deadline(impl_->timeout);
        found = secret_service_lookup_sync(impl_->service, Schema(), attributes, deadline.get(), &error);
    }
    g_hash_table_unref(attributes);
    if (error) {
        Log::Error("Credential store: the desktop keyring could not be read: " + Take(error));
        return std::nullopt;
    }
    if (!found) return std::string();
    const gchar* text = secret_value_get_text(found);
    std::string password = text ? text : "";
    secret_value_unref(found);
    return password;
}

bool SecretServiceKeyring::Store(std::string_view scope, std::string_view userName, std::string_view password) {
    GHashTable* attributes = Attributes(scope, userName);
    SecretValue* value = secret_value_new(std::string(password).c_str(), -1, "text/plain");
    // The label names the account, as the player's own keyring may.
    const std::string label = Label(userName);
    GError* error = nullptr;
    gboolean stored = FALSE;
    {
        Deadline deadline(impl_->timeout);
        stored = secret_service_store_sync(impl_->service, Schema(), attributes, SECRET_COLLECTION_DEFAULT,
                                           label.c_str(), value, deadline.get(), &error);
    }
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    if (!stored) Log::Error("Credential store: the desktop keyring did not take a password: " + Take(error));
    return stored;
}

bool SecretServiceKeyring::Remove(std::string_view scope, std::string_view userName) {
    GHashTable* attributes = Attributes(scope, userName);
    GError* error = nullptr;
    {
        Deadline deadline(impl_->timeout);
        // False with no error is "nothing was there".
        secret_service_clear_sync(impl_->service, Schema(), attributes, deadline.get(), &error);
    }
    g_hash_table_unref(attributes);
    if (error) {
        Log::Error("Credential store: the desktop keyring could not forget a password: " + Take(error));
        return false;
    }
    return true;
}

#else // built without libsecret: the owner-only file is the only store

struct SecretServiceKeyring::Impl {};

std::unique_ptr<SecretServiceKeyring> SecretServiceKeyring::Open(std::chrono::milliseconds) {
    LogFileFallback(SessionBusAddress() ? "built without the Secret Service library" : "no session bus");
    return nullptr;
}

std::optional<std::string> SecretServiceKeyring::Lookup(std::string_view, std::string_view) { return std::nullopt; }
bool SecretServiceKeyring::Store(std::string_view, std::string_view, std::string_view) { return false; }
bool SecretServiceKeyring::Remove(std::string_view, std::string_view) { return false; }

#endif

SecretServiceKeyring::SecretServiceKeyring(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SecretServiceKeyring::~SecretServiceKeyring() = default;

} // namespace plat
