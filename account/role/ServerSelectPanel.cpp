/*
 * Builds the server list as tabs over a scrolling list of two-cell rows. Create runs three steps
 * in order: Init makes the tabs and loads the account's own servers, FirstCheck holds back those
 * whose role is doubtful, and CheckRole asks each such server over HTTP. When the last answer is
 * in, SendCheckRole puts the surviving servers back and redraws. All drawing goes through
 * OnSelect, which gets its cells from CellsOf, and tab 0 is the account's own servers throughout.
 */
#include "account/role/ServerSelectPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "account/role/ServerListBar.h"
#include "account/role/ServerTabBar.h"
#include "core/GameMain.h"
#include "core/RoleVo.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"

namespace {
// With position 0, rfind can match only at the very start, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
// Gives Servers() something lasting to refer to when there is no pool; a reference to a local
// empty vector would dangle.
const std::vector<StaticServerListVo> kNoServers;

struct OwnEntry {
    int32_t serverId = 0;
    std::string loginName, name;
    int32_t level = 0;
};

// The stored own-server list, or none when a member of an entry has another type or does not
// fit: such a list is damaged as a whole, as text that is not JSON is. Entries that are no
// object or name no server are left out, as they always were.
std::optional<std::vector<OwnEntry>> ReadOwnServers(const nlohmann::json& list) {
    std::vector<OwnEntry> out;
    for (const nlohmann::json& e : list) {
        if (!e.is_object()) continue;
        OwnEntry entry;
        // A missing member reads as before: no server, an empty text, level 0.
        const auto text = [&e](const char* key, std::string& out) {
            const nlohmann::json* m = plat::GetMember(e, key);
            return !m || plat::AsString(*m, out);
        };
        const auto number = [&e](const char* key, int32_t& out) {
            const nlohmann::json* m = plat::GetMember(e, key);
            return !m || plat::AsInt32(*m, out);
        };
        // All four members are checked before the entry is kept or dropped, so a wrong type
        // discards the list even in an entry that names no server.
        if (!number("serverId", entry.serverId) || !text("loginName", entry.loginName) || !text("name", entry.name) ||
            !number("level", entry.level))
            return std::nullopt;
        if (plat::GetMember(e, "serverId")) out.push_back(std::move(entry));
    }
    return out;
}
} // namespace

void ServerSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("container", container);
    v.Field("scroller", scroller);
}

void ServerSelectPanel::Start() {
    if (selectGroup) selectGroup->callBack = CallBackFunctionWithInt(this, &ServerSelectPanel::OnTab);
    // Opened by id alone (no opener called Create): it still lists the servers.
    if (!created_) Create({});
}

void ServerSelectPanel::Create(const CallBackFunctionWithObject& callback) {
    // Only the first call counts. The callback has to be stored before Init, which copies it into
    // the cells it makes.
    if (created_) return;
    created_ = true;
    func = callback;
    Init();
    FirstCheck();
    CheckRole();
}

const std::vector<StaticServerListVo>& ServerSelectPanel::Servers() const {
    return serverPool ? serverPool->serverList : kNoServers;
}

// Chooses between pages of ten and named zones. Init and CellsOf both ask it, so tab labels and
// tab contents follow the same scheme. Without a GameMain the zones are used.
bool ServerSelectPanel::PageTabs() const {
    const PlatDefine plat = GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_NONE;
    return plat == PlatDefine::Plat_QuDao || plat == PlatDefine::Plat_RedovEda;
}

ServerTabBar* ServerSelectPanel::Tab(int i) const {
    return i >= 0 && i < int(tabs_.size()) ? tabs_[size_t(i)].Get() : nullptr;
}

void ServerSelectPanel::Init() {
    serverPool = LoginManager::staticServerListPool;
    GameMain* gm = GameMain::instance;
    const auto& servers = Servers();
    const int n = int(servers.size());

    std::vector<std::string> labels = {"我的服务器"};
    if (PageTabs()) {
        // Rounds up, and labels the pages from the highest down. With 23 servers there are 3
        // pages: s21-s30, s11-s20 and s1-s10.
        const int pages = (n + 9) / 10;
        for (int i = 1; i <= pages; ++i) {
            const int top = 10 * (pages - i + 1);
            labels.push_back("s" + std::to_string(top - 9) + "-s" + std::to_string(top));
        }
    } else {
        // The order matters: CellsOf matches these zones by tab number, 1 and 2, and tab 3 lists
        // every server whatever its name.
        labels.push_back("天启");
        labels.push_back("费伦");
        if (gm && gm->platId == PlatDefine::Plat_Test) labels.push_back("测试");
    }

    plat::GameObject* parent = container ? container->gameObject() : gameObject();
    std::vector<SelectBtn*> sels;
    int height = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        plat::GameObject* go = Tools::CreateSceneObject(kTabPath, parent, {0, float(-height), 0}, {1, 1, 1});
        ServerTabBar* tab = go ? go->GetComponent<ServerTabBar>() : nullptr;
        // Stops instead of skipping, so that a tab's place in tabs_ always equals its label's
        // index.
        if (!tab) {
            plat::Log::Error(std::string("url:") + kTabPath + "不存在");
            break;
        }
        AddChild(go);
        go->SetName("ServerTabBar" + std::to_string(i)); // one name per tab, so a path reaches each
        tab->index = int(i);
        if (tab->objNew) tab->objNew->SetActive(false);
        if (tab->txt) tab->txt->SetText(labels[i]);
        if (tab->txt1) tab->txt1->SetText(labels[i]);
        height += tab->widget ? tab->widget->height() : 0;
        tabs_.emplace_back(tab);
        sels.push_back(tab);
    }
    if (container) container->SetHeight(height);
    if (selectGroup) selectGroup->ExitStart(sels);

    // The account's own servers, in the order the preference keeps them.
    const std::string loginName = gm ? gm->loginName : std::string();
    const int serverType = gm ? gm->serverType : 0;
    const std::string stored = localStorage::getItem(RoleVo::kMyServerKey);
    if (!stored.empty() && serverPool) {
        auto list = plat::JsonParse(stored);
        const auto entries = list && list->is_array() ? ReadOwnServers(*list) : std::nullopt;
        if (!list || !list->is_array()) {
            plat::Log::Error("myServer1 is not a list; no own servers shown");
        } else if (!entries) {
            plat::Log::Error("myServer1 holds a member of another type; no own servers shown");
        } else {
            for (const OwnEntry& e : *entries) {
                // The preference may hold entries of several logins; only those of the current one
                // are shown.
                if (e.loginName != loginName) continue;
                // A server that the pool no longer lists is dropped silently.
                const StaticServerListVo* vo = serverPool->GetStaticDataVo(serverType, e.serverId);
                if (!vo) continue;
                auto cell = std::make_shared<ServerCellData>();
                cell->server = *vo;
                cell->func = func;
                cell->hasRole = true;
                cell->roleName = e.name;
                cell->level = e.level;
                myServerArr.push_back(std::move(cell));
            }
        }
    }

    const bool tianQiNewest = !servers.empty() && StartsWith(servers.front().serverName, "天启");
    // The mark belongs on the tab that holds the front of the server list: the first page, or the
    // zone whose prefix the front server's name carries, with tab 2 as the fallback.
    const int newestTab = PageTabs() ? 1 : (tianQiNewest ? 1 : 2);
    // Decided before FirstCheck trims the list, so tab 0 can open with no rows and fill once the
    // checks are answered.
    const int opening = myServerArr.empty() ? newestTab : 0;
    if (selectGroup) selectGroup->SetIndex(opening);
    // Called directly so that the list is filled even when selectGroup is absent or has no
    // callback set yet.
    OnSelect(opening);
    if (!servers.empty())
        if (ServerTabBar* tab = Tab(newestTab))
            if (tab->objNew) tab->objNew->SetActive(true);
}

// Both limits are inclusive and both must hold: level 38 on server 126 is checked, level 39 or
// server 127 is shown at once.
bool ServerSelectPanel::NeedsCheck(const ServerCellData& cell) { return cell.level <= 38 && cell.server.serverId <= 126; }

void ServerSelectPanel::FirstCheck() {
    // originList keeps the full list in its stored order, so the confirmed servers can later
    // return to their old places. Both lists share the same cell objects.
    originList = myServerArr;
    myServerArr.erase(std::remove_if(myServerArr.begin(), myServerArr.end(),
                                     [](const std::shared_ptr<ServerCellData>& c) { return NeedsCheck(*c); }),
                      myServerArr.end());
    OnSelect(nowIndex);
}

void ServerSelectPanel::CheckRole() {
    removeList.clear();
    finishCount = 0;
    totalCount = 0;
    const std::string userName = GameMain::instance ? GameMain::instance->userName : std::string();
    for (size_t i = 0; i < originList.size(); ++i) {
        const ServerCellData& cell = *originList[i];
        // If no server needs a check, no task starts, and the list FirstCheck left is already
        // complete.
        if (!NeedsCheck(cell)) continue;
        ++totalCount;
        const std::string url = "http://" + cell.server.ip + ":" + std::to_string(cell.server.payport) +
                                "/CheckRole?userName=" + plat::HttpClient::UrlEncode(userName);
        StartTask(SendCheckRole(int(i), url));
    }
}

// The url is taken by value because the coroutine still reads it after the wait, when a caller's
// string would be gone. The index refers to originList, whose order must not change while checks
// are running.
plat::Task ServerSelectPanel::SendCheckRole(int index, std::string url) {
    plat::HttpRequestOptions opts;
    opts.url = url;
    opts.connectTimeoutMs = kCheckTimeoutMs;
    opts.responseTimeoutMs = kCheckTimeoutMs;
    opts.idleTimeoutMs = kCheckTimeoutMs;
    auto request = plat::HttpClient::Instance().Send(std::move(opts));
    co_await plat::WaitFor(request);
    // The user name may be a phone number: the address goes to the log without its query.
    if (!request->Error().empty()) plat::Log::Error("CheckRole failed: " + plat::HttpClient::Redact(url));
    else if (request->Succeeded() && request->Body() == "no") removeList.push_back(originList[size_t(index)]);
    // Failures count as finished too, otherwise one unreachable server would keep the others
    // hidden. Only a successful answer of exactly "no" removes a server. With three checks, the
    // first two to finish stop at the next line and the third does the merge, in whatever order
    // they arrive.
    ++finishCount;
    if (finishCount != totalCount) co_return;
    // Compares pointers, not server ids, so exactly the cells that were refused go.
    for (const auto& gone : removeList)
        originList.erase(std::remove(originList.begin(), originList.end(), gone), originList.end());
    myServerArr = originList;
    OnSelect(nowIndex);
}

std::vector<std::shared_ptr<ServerCellData>> ServerSelectPanel::CellsOf(int index) const {
    if (index == 0) return myServerArr;
    const auto& servers = Servers();
    const int n = int(servers.size());
    std::vector<const StaticServerListVo*> picked;
    if (PageTabs()) {
        // The first page takes the remainder, so the later pages are full. With 23 servers r is 3:
        // tab 1 lists positions 0 to 2, tab 2 lists 3 to 12 and tab 3 lists 13 to 22. A multiple
        // of ten gives r = 10, a full first page.
        const int r = n % 10 == 0 ? 10 : n % 10;
        const int from = std::max(0, r + 10 * (index - 2));
        const int to = std::min(n, r + 10 * (index - 1));
        for (int i = from; i < to; ++i) picked.push_back(&servers[size_t(i)]);
    } else {
        for (const auto& s : servers)
            if ((index == 1 && StartsWith(s.serverName, "天启")) || (index == 2 && StartsWith(s.serverName, "费伦")) ||
                index == 3)
                picked.push_back(&s);
    }
    std::vector<std::shared_ptr<ServerCellData>> cells;
    for (const StaticServerListVo* s : picked) {
        auto cell = std::make_shared<ServerCellData>();
        cell->server = *s;
        cell->func = func;
        // Role details come from myServerArr, so a server still waiting for its check appears in
        // these tabs as one without a role. The platform id is compared as well, since a server id
        // alone may not be unique.
        for (const auto& mine : myServerArr)
            if (mine->server.serverId == s->serverId && mine->server.platId == s->platId) {
                cell->hasRole = true;
                cell->roleName = mine->roleName;
                cell->level = mine->level;
                break;
            }
        cells.push_back(std::move(cell));
    }
    return cells;
}

void ServerSelectPanel::OnSelect(int index) {
    // Stored even without a scroller, because FirstCheck and SendCheckRole redraw whichever tab
    // this names.
    nowIndex = index;
    if (!scroller) return;
    scroller->Remove();
    const auto cells = CellsOf(index);
    // Two cells a row: five cells make three rows, and the last row's right half stays null.
    for (size_t i = 0; i < cells.size(); i += 2) {
        ServerRowData row;
        row.left = cells[i];
        if (i + 1 < cells.size()) row.right = cells[i + 1];
        scroller->AddChild(kRowPath, row);
    }
    scroller->Init();
}
