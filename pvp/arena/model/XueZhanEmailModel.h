#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "social/mail/EmailVo.h"

// A support mailbox (bet winnings and mode rewards); the blood arena, the plane war and the camp
// war keep one each, filled from their own message.
class XueZhanEmailModel {
public:
    // Operate 1 adds or refreshes the mails by id (a refreshed mail keeps its place), 2 removes
    // them; the totals are taken whatever the operate. A mail that does not read is logged and
    // skipped, the others still apply.
    void Update(const nlohmann::json& msg);
    // The first mail with that id, or nullptr.
    EmailVo* GetEmail(int32_t id) const;
    std::vector<std::shared_ptr<EmailVo>> GetEmails(int32_t eType) const;
    // Some mail still has a reward to claim (the mail red dots).
    bool HasReward() const;
    // Reward mails before text-only ones, unclaimed before claimed, then by id.
    void Sort();

    std::vector<std::shared_ptr<EmailVo>> cells;
    int32_t rmb = 0;
    int32_t xuejing = 0;
};
