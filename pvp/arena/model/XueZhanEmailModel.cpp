/*
 * Keeps a list of shared mail records in step with server messages. Update merges or removes
 * entries by id and then takes the two totals, while the lookups, the reward test and the sort
 * work on that same list. New mails are appended and Update does not sort, so a caller that needs
 * display order calls Sort afterwards.
 */
#include "pvp/arena/model/XueZhanEmailModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void Bad(const std::string& what, const nlohmann::json& value) {
    plat::Log::Error("support mails: " + what + ": " + value.dump().substr(0, 80));
}

// A total that is missing or of another type keeps the one held.
void Total(const nlohmann::json& msg, const char* key, int32_t& out, bool optional) {
    // A message that is not an object counts as one without the key.
    const nlohmann::json* v = msg.is_object() ? plat::GetMember(msg, key) : nullptr;
    if (!v) {
        if (!optional) plat::Log::Error(std::string("support mails: no \"") + key + "\", the total is kept");
        return;
    }
    if (!plat::AsInt32(*v, out)) Bad(std::string("\"") + key + "\" is not a number, the total is kept", *v);
}

} // namespace

EmailVo* XueZhanEmailModel::GetEmail(int32_t id) const {
    for (const auto& m : cells)
        if (m->id == id) return m.get();
    return nullptr;
}

std::vector<std::shared_ptr<EmailVo>> XueZhanEmailModel::GetEmails(int32_t eType) const {
    std::vector<std::shared_ptr<EmailVo>> out;
    for (const auto& m : cells)
        if (m->eType == eType) out.push_back(m);
    return out;
}

bool XueZhanEmailModel::HasReward() const {
    return std::any_of(cells.begin(), cells.end(), [](const auto& m) { return !m->reward.empty() && !m->getReward; });
}

void XueZhanEmailModel::Sort() {
    // Rank 0 is an unclaimed reward, 1 a claimed one, 2 no reward. Ids 3 (text only), 7 (claimed)
    // and 9 (unclaimed) therefore come out as 9, 7, 3.
    auto rank = [](const EmailVo& m) { return m.reward.empty() ? 2 : m.getReward ? 1 : 0; };
    std::stable_sort(cells.begin(), cells.end(), [&](const auto& a, const auto& b) {
        const int ra = rank(*a), rb = rank(*b);
        return ra != rb ? ra < rb : a->id < b->id;
    });
}

void XueZhanEmailModel::Update(const nlohmann::json& msg) {
    int32_t operate = 0;
    if (!plat::GetInt32(msg, "operate", operate)) plat::Log::Error("support mails: no integer \"operate\", the list is kept");
    const nlohmann::json* emails = msg.is_object() ? plat::GetMember(msg, "emails") : nullptr;
    if (emails && !emails->is_array()) {
        Bad("\"emails\" is not an array, only the totals are taken", *emails);
        emails = nullptr;
    }
    if (emails && (operate == 1 || operate == 2)) {
        for (const nlohmann::json& obj : *emails) {
            if (operate == 2) {
                int32_t id = 0;
                if (!plat::GetInt32(obj, "a", id)) {
                    Bad("a mail to remove without an integer \"a\" is skipped", obj);
                    continue;
                }
                auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c->id == id; });
                // An unknown id removes nothing, and whoever still shares the erased record keeps
                // it alive.
                if (it != cells.end()) cells.erase(it);
                continue;
            }
            // The mail is read into a temporary first, so one that throws halfway cannot leave a
            // held record partly overwritten.
            EmailVo read;
            try {
                read.Update(obj);
            } catch (const MessageError& e) {
                Bad(std::string("a mail that does not read is skipped (") + e.what() + ")", obj);
                continue;
            }
            // Assigning into the held record, rather than swapping the pointer, lets everyone who
            // shares it see the refreshed mail.
            if (EmailVo* old = GetEmail(read.id)) *old = read;
            else cells.push_back(std::make_shared<EmailVo>(read));
        }
    }
    Total(msg, "rmb", rmb, false);
    Total(msg, "xuejing", xuejing, true);
}
