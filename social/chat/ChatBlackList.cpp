/*
 * Keeps the player data's blackList in step with one string in local storage. Load decodes the
 * string into the list, while Add changes the list and has Store rewrite the whole string. All
 * three do nothing while the DataPool or its uiData is missing. Blocks reads only the list it is
 * given.
 */
#include "social/chat/ChatBlackList.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/text/Split.h"
#include "social/chat/ChatVo.h"

namespace {
std::vector<std::string>* List() {
    DataPool* pool = DataPool::instance;
    return pool && pool->uiData ? &pool->uiData->blackList : nullptr;
}
} // namespace

std::string ChatBlackList::Key() {
    const GameMain* g = GameMain::instance;
    // Login "ann" on server 12 gives "blacklistann12". The list in memory does not follow the key,
    // so Load must run after a change of account or server, or Store would write the old list
    // under the new key.
    return "blacklist" + (g ? g->loginName + std::to_string(g->serverVo.serverId) : std::string());
}

std::string ChatBlackList::Encode(const std::string& entry) {
    std::string out;
    for (char c : entry) {
        // The escape sign is escaped too: a name containing a literal "%7C" is stored as "%257C"
        // and comes back unchanged instead of turning into a bar.
        if (c == '%') out += "%25";
        else if (c == '|') out += "%7C";
        else out += c;
    }
    return out;
}

std::string ChatBlackList::Decode(const std::string& stored) {
    std::string out;
    for (size_t i = 0; i < stored.size(); ++i) {
        // Adding 2 and the loop's own step pass over all three characters, so a decoded "%" is
        // never read again as the start of another escape. Any other "%" is kept as it is.
        if (stored[i] == '%' && stored.compare(i, 3, "%25") == 0) out += '%', i += 2;
        else if (stored[i] == '%' && (stored.compare(i, 3, "%7C") == 0 || stored.compare(i, 3, "%7c") == 0)) out += '|', i += 2;
        else out += stored[i];
    }
    return out;
}

void ChatBlackList::Load() {
    std::vector<std::string>* list = List();
    if (!list) return;
    list->clear();
    for (const std::string& piece : plat::Split(localStorage::getItem(Key()), "|")) {
        if (piece.empty()) continue;
        std::string entry = Decode(piece);
        if (std::find(list->begin(), list->end(), entry) == list->end()) list->push_back(std::move(entry));
    }
}

void ChatBlackList::Add(const std::string& entry) {
    std::vector<std::string>* list = List();
    if (!list || entry.empty()) return;
    if (std::find(list->begin(), list->end(), entry) == list->end()) list->push_back(entry);
    Store();
}

void ChatBlackList::Store() {
    const std::vector<std::string>* list = List();
    if (!list) return;
    std::string text;
    for (const std::string& entry : *list) text += Encode(entry) + "|";
    localStorage::setItem(Key(), text);
}

bool ChatBlackList::Blocks(const std::vector<std::string>& list, const ChatVo& vo) {
    for (const std::string& entry : list) {
        // "12#Bob" matches only when the name is Bob and the server id is 12; a bare "Bob" matches
        // that name with any server id.
        const size_t hash = entry.find('#');
        if (hash == std::string::npos) {
            if (entry == vo.roleName) return true;
        } else if (entry.compare(hash + 1, std::string::npos, vo.roleName) == 0 &&
                   entry.compare(0, hash, std::to_string(vo.serverId)) == 0) {
            return true;
        }
    }
    return false;
}
