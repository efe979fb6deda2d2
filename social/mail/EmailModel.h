#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "social/mail/EmailVo.h"

// The player's mailbox, changed only by pd 1050: mails in order of first arrival and the
// server's new-mail flag behind the mail red dot.
class EmailModel {
public:

    // Operate 1 adds or refreshes mails by id (a refreshed mail keeps its place and its record,
    // which an open detail holds), 2 removes them, 3 and 4 raise and lower `tip`. A mail element
    // that does not read is logged and skipped; the others still apply. A message without an
    // integer "operate", or whose "emails" is not an array, throws MessageError.
    void Update(const nlohmann::json& msg);
    EmailVo* GetEmail(int32_t id) const;
    std::vector<std::shared_ptr<EmailVo>> GetEmails(int32_t eType) const;
    void UpdateTip();

    std::vector<std::shared_ptr<EmailVo>> cells;
    bool tip = false;

private:
    // A mailbox can hold a thousand mails; each refresh finds its record by id at once.
    std::unordered_map<int32_t, EmailVo*> byId_;
};
