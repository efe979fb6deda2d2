#include "account/login/SavedAccount.h"

#include <charconv>
#include <random>
#include <vector>

#include "core/DataPool.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "platform/device/CredentialStore.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"

// Starts unticked on each run, as WriteConfig does not put it in roleData.
bool SavedAccount::blAgreement = false;

namespace {
constexpr const char* kRoleData = "roleData";

bool StorePassword(const std::string& userName, const std::string& password) {
    const plat::Folders* folders = localStorage::folders();
    if (!folders) {
        plat::Log::Error("Saved account: no data folder for the credential store");
        return false;
    }
    plat::CredentialStore store(*folders);
    if (!store.SetPassword(userName, password)) {
        plat::Log::Error("Saved account: the credential store could not be written");
        return false;
    }
    return true;
}
} // namespace

bool SavedAccount::NameFitsFile(const std::string& name) { return name.find_first_of("|\r\n") == std::string::npos; }

std::string SavedAccount::RandString() {
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Quick registration uses these as the new account's password: never from a seeded source.
    std::random_device device;
    // Both bounds are inclusive: 0 to 35 covers the 36 symbols and leaves out the array's
    // terminating null.
    std::uniform_int_distribution<int> pick(0, 35);
    std::string out;
    for (int i = 0; i < 8; ++i) out += kSymbols[pick(device)];
    return out;
}

void SavedAccount::WriteConfig(bool withOpenId) {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    const ConfigVo& c = pool->configVo;
    // Checked before anything is written, so a refused name leaves the credential store untouched
    // too.
    if (!NameFitsFile(c.userName) || !NameFitsFile(c.openId)) {
        plat::Log::Error("Saved account: the name holds \"|\" or a line break; roleData left as it was");
        return;
    }
    if (!c.userName.empty()) StorePassword(c.userName, c.password);
    // User "abc" on server 6 with open id "xyz" gives "abc||6|xyz". The empty second field keeps
    // the password's place, so the server id stays at index 2.
    const std::string line1 = c.userName + "||" + std::to_string(c.serverId) + (withOpenId ? "|" + c.openId : "");
    const std::string text =
        line1 + "\r\n" + c.lockCamare + "\r\n" + c.uiLeftRight + "\r\n" + c.useYaogan + "\r\n" + c.tuijianIndex;
    if (!Tools::CreateFile("", kRoleData, text)) plat::Log::Error("Saved account: roleData could not be written");
}

bool SavedAccount::LoadConfig() {
    DataPool* pool = DataPool::instance;
    if (!pool) return false;
    const std::vector<std::string> lines = Tools::LoadFile("", kRoleData);
    if (lines.empty()) return false;
    const std::vector<std::string> fields = plat::Split(lines[0], "|");
    int serverId = 0;
    bool ok = fields.size() >= 3;
    if (ok) {
        const std::string& s = fields[2];
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), serverId);
        // The number must fill the whole field: "6x" stops at the x and counts as damage, as does
        // an empty field.
        ok = ec == std::errc() && p == s.data() + s.size();
    }
    if (!ok) {
        plat::Log::Error("Saved account: roleData is damaged; read as no saved account");
        return false;
    }
    ConfigVo& c = pool->configVo;
    c.userName = fields[0];
    c.savedPasswordUnread = false;
    c.serverId = serverId;
    // A line written without the open id has three fields and loads as an empty one.
    c.openId = fields.size() > 3 ? fields[3] : std::string();
    // A shorter file is accepted; settings whose lines are missing keep the values configVo
    // already had.
    if (lines.size() > 1) c.lockCamare = lines[1];
    if (lines.size() > 2) c.uiLeftRight = lines[2];
    if (lines.size() > 3) c.useYaogan = lines[3];
    if (lines.size() > 4) c.tuijianIndex = lines[4];
    if (!fields[1].empty()) {
        // Written in the clear by an earlier version: used once more, then kept only in the store.
        c.password = fields[1];
        // SaveConfig writes from configVo, so this must stay after all the fields are loaded, or
        // the rewrite would replace saved settings with older values.
        SaveConfig();
    } else {
        const std::optional<std::string> saved = SavedPassword(c.userName);
        c.password = saved.value_or("");
        c.savedPasswordUnread = !saved;
    }
    // An empty user name returns false even though the server id and settings have been loaded.
    return !c.userName.empty();
}

std::optional<std::string> SavedAccount::SavedPassword(const std::string& userName) {
    const plat::Folders* folders = localStorage::folders();
    // Without a folder or a name the answer is an empty string, not nullopt, so LoadConfig does
    // not set savedPasswordUnread.
    if (!folders || userName.empty()) return std::string();
    return plat::CredentialStore(*folders).GetPassword(userName);
}
