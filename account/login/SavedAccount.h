#pragma once
#include <optional>
#include <string>

// The saved account of the sign-in panels: the file "roleData" (the password itself lives in
// the credential store, keyed by the user name) and the agreement tick they share. The account
// panel (Login) is its owner and exposes it as its own (Login::LoadConfig, Login::blAgreement);
// the boot and settings screens read it through this header, without the panel's class.
class SavedAccount {
public:
    // Whether the user-agreement box is ticked; shared by the login screens.
    static bool blAgreement;

    // Writes "roleData" from DataPool.configVo with an empty password field, and the password
    // to the credential store under the user name. A name the file cannot hold is not written.
    static void SaveConfig() { WriteConfig(true); }
    // The same, with or without the open id field in line 1.
    static void WriteConfig(bool withOpenId);
    // Reads "roleData" into DataPool.configVo; false when there is no usable saved account. A
    // password left in the file by an earlier version is moved to the store and the file
    // rewritten without it. A damaged file is logged and read as none. A password the store
    // cannot read leaves configVo.password empty and sets configVo.savedPasswordUnread.
    static bool LoadConfig();
    // The user's password in the credential store; empty when none is saved, nullopt when the
    // desktop keyring did not answer.
    static std::optional<std::string> SavedPassword(const std::string& userName);
    // False for a name that would break the line format of "roleData" ("|" or a line break).
    static bool NameFitsFile(const std::string& name);
    // Eight characters of 0-9 and a-z, from the system's secure random source.
    static std::string RandString();
};
