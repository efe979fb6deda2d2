/*
 * Keeps two views of the same mails in step: `cells` shares ownership and keeps the order, while
 * `byId_` holds raw pointers into those records. Update is the one place here that changes both,
 * and each add or removal touches the two together, since an index entry that outlived its record
 * would dangle.
 */
#include "social/mail/EmailModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void Skip(const std::string& why, const nlohmann::json& obj) {
    plat::Log::Error("pd 1050: a mail is skipped (" + why + "): " + obj.dump().substr(0, 80));
}

} // namespace

EmailVo* EmailModel::GetEmail(int32_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<EmailVo>> EmailModel::GetEmails(int32_t eType) const {
    std::vector<std::shared_ptr<EmailVo>> out;
    for (const auto& m : cells)
        if (m->eType == eType) out.push_back(m);
    return out;
}

void EmailModel::UpdateTip() {
    // Recomputed from the read flags alone, so an empty mailbox gives false.
    tip = std::any_of(cells.begin(), cells.end(), [](const auto& m) { return !m->read; });
}

void EmailModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t operate = r.Int32("operate");
    if (operate == 3 || operate == 4) {
        tip = operate == 3;
        return;
    }
    if (operate != 1 && operate != 2) return;
    const nlohmann::json* emails = plat::GetMember(msg, "emails");
    if (!emails || !emails->is_array()) MsgReader::Fail("emails", "array");
    for (const nlohmann::json& obj : *emails) {
        if (operate == 2) {
            int32_t id = 0;
            if (!plat::GetInt32(obj, "a", id)) {
                Skip("no integer \"a\"", obj);
                continue;
            }
            // The index is erased first: an unknown id stops here, so the search below has a
            // record to find and does not pass end() to erase.
            if (!byId_.erase(id)) continue;
            cells.erase(std::find_if(cells.begin(), cells.end(), [id](const auto& c) { return c->id == id; }));
            continue;
        }
        // Parsed into a temporary because a throw halfway through would otherwise leave a stored
        // mail partly changed.
        EmailVo read;
        try {
            read.Update(obj);
        } catch (const MessageError& e) {
            Skip(e.what(), obj);
            continue;
        }
        if (EmailVo* old = GetEmail(read.id)) {
            *old = read;
            continue;
        }
        // The record lives on the heap, so the pointer put in the index stays valid when the
        // vector grows.
        cells.push_back(std::make_shared<EmailVo>(read));
        byId_[read.id] = cells.back().get();
    }
}
