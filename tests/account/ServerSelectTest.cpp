// The server panel: tabs, pages of ten, the account's own servers and their role check, a choice.
#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "FixedReplyPeer.h"
#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "account/role/ServerListBar.h"
#include "account/role/ServerSelectPanel.h"
#include "account/role/ServerTabBar.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "support/LogCapture.h"

namespace {

// The port follows from the id, so a test can tell from 12002 that server 2 was chosen. With the
// default payport 1 nothing answers, and a role check of such a server fails.
StaticServerListVo Server(int id, const std::string& name, int payport = 1) {
    StaticServerListVo vo;
    vo.platId = 0;
    vo.serverId = id;
    vo.serverName = name;
    vo.ip = "127.0.0.1";
    vo.port = 12000 + id;
    vo.payport = payport;
    return vo;
}

class ServerSelectTest : public AccountTest {
protected:
    ServerSelectTest() {
        pool = std::make_shared<StaticServerListPool>();
        LoginManager::staticServerListPool = pool;
        game().loginName = "acc1";
        // The space and the ampersand show whether the name is encoded when it goes into the role
        // check's address.
        game().userName = "user 1&x";
        game().serverType = 0;
    }
    // The list pool is a static member; without the reset it would reach tests outside this
    // fixture.
    ~ServerSelectTest() override { LoginManager::staticServerListPool.reset(); }

    // `n` servers "s1".."sn" (or zone names), newest first as the pool keeps them.
    void MakeServers(int n, const std::function<std::string(int)>& name = nullptr) {
        // Counts down, so the highest id comes first. Both lists get the same servers; a test that
        // changes one server must change it in both, as setPay does.
        for (int id = n; id >= 1; --id) {
            StaticServerListVo vo = Server(id, name ? name(id) : "s" + std::to_string(id));
            pool->datapool.push_back(vo);
            pool->serverList.push_back(vo);
        }
    }
    ServerSelectPanel* OpenPanel() {
        // The opener calls Create right after opening, before the panel's first frame.
        plat::GameObject* go = ui->Create(PANEL_ID::SelectServerPanel);
        auto* p = go ? go->GetComponent<ServerSelectPanel>() : nullptr;
        if (p) p->Create(CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++chosen; }));
        Frame();
        return p;
    }
    std::vector<std::string> Labels(ServerSelectPanel* p) {
        std::vector<std::string> out;
        for (int i = 0; i < p->TabCount(); ++i) out.push_back(p->Tab(i)->txt->text());
        return out;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<ServerCellData>>& cells) {
        std::vector<int> ids;
        for (const auto& c : cells) ids.push_back(c->server.serverId);
        return ids;
    }
    static std::vector<int> Range(int from, int to) { // from down to `to`
        std::vector<int> v;
        for (int i = from; i >= to; --i) v.push_back(i);
        return v;
    }
    // Stores the list as text under the key the panel reads, so it must be called before the panel
    // is opened.
    void SetOwn(const nlohmann::json& entries) { localStorage::setItem(RoleVo::kMyServerKey, entries.dump()); }

    std::shared_ptr<StaticServerListPool> pool;
    int chosen = 0;
};

TEST_F(ServerSelectTest, PageTabsSplitTwentyFiveServersFiveTenTen) {
    game().platId = PlatDefine::Plat_QuDao;
    MakeServers(25);
    ServerSelectPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    EXPECT_EQ(Labels(p), (std::vector<std::string>{"我的服务器", "s21-s30", "s11-s20", "s1-s10"}));
    EXPECT_EQ(p->nowIndex, 1); // no own servers: the newest page
    // Pages are cut at fixed tens, not filled up from the newest: 21 to 25 stand alone under the
    // label s21-s30.
    EXPECT_EQ(Ids(p->CellsOf(1)), Range(25, 21));
    EXPECT_EQ(p->scroller->datas.size(), 3u); // 5 servers in 3 rows
    const auto& lastRow = std::any_cast<const ServerRowData&>(p->scroller->datas.back()->data);
    // Two servers share a row, so the fifth leaves the last row without a right cell.
    EXPECT_FALSE(lastRow.right);
    EXPECT_EQ(Ids(p->CellsOf(2)), Range(20, 11));
    EXPECT_EQ(Ids(p->CellsOf(3)), Range(10, 1));
    EXPECT_TRUE(p->Tab(1)->objNew->activeSelf());
    EXPECT_FALSE(p->Tab(2)->objNew->activeSelf());
    // Each tab sits below the one before it.
    EXPECT_EQ(p->Tab(1)->gameObject()->localPosition().y, -float(p->Tab(0)->widget->height()));
    EXPECT_EQ(p->container->height(), 4 * p->Tab(0)->widget->height());
    // A tap on the second page's tab lists it.
    ASSERT_TRUE(driver.Click("UIRoot/Center/SelectServerPanel/Window/Tabs/ServerTabBar2")) << driver.lastError();
    EXPECT_EQ(p->nowIndex, 2);
    EXPECT_EQ(p->scroller->datas.size(), 5u);
}

TEST_F(ServerSelectTest, TwentyServersMakeTwoFullPages) {
    game().platId = PlatDefine::Plat_RedovEda;
    MakeServers(20);
    ServerSelectPanel* p = OpenPanel();
    // An exact multiple of ten adds no empty page on top.
    EXPECT_EQ(Labels(p), (std::vector<std::string>{"我的服务器", "s11-s20", "s1-s10"}));
    EXPECT_EQ(Ids(p->CellsOf(1)), Range(20, 11));
    EXPECT_EQ(Ids(p->CellsOf(2)), Range(10, 1));
}

TEST_F(ServerSelectTest, ZoneTabsByPlatformAndTheNewestZone) {
    // Odd ids get the first zone name and even ids the second, so server 4, the newest, belongs to
    // the second zone. The last tab lists all four, whatever their zone.
    MakeServers(4, [](int id) { return std::string(id % 2 ? "天启" : "费伦") + std::to_string(id); });
    game().platId = PlatDefine::Plat_Test;
    ServerSelectPanel* p = OpenPanel();
    EXPECT_EQ(Labels(p), (std::vector<std::string>{"我的服务器", "天启", "费伦", "测试"}));
    EXPECT_EQ(Ids(p->CellsOf(1)), (std::vector<int>{3, 1}));
    EXPECT_EQ(Ids(p->CellsOf(2)), (std::vector<int>{4, 2}));
    EXPECT_EQ(Ids(p->CellsOf(3)), (std::vector<int>{4, 3, 2, 1}));
    // The newest server is "费伦4": the panel opens on tab 2 and marks it.
    EXPECT_EQ(p->nowIndex, 2);
    EXPECT_TRUE(p->Tab(2)->objNew->activeSelf());
    EXPECT_FALSE(p->Tab(1)->objNew->activeSelf());
    // The panel is closed and given a second to go away, so that the next one is built anew for
    // the other platform.
    ui->Destroy(PANEL_ID::SelectServerPanel);
    Advance(1.0);

    game().platId = PlatDefine::Plat_NONE;
    p = OpenPanel();
    EXPECT_EQ(p->TabCount(), 3);
}

TEST_F(ServerSelectTest, OwnServersOnOldServersShowOnlyAfterEveryRoleCheckAnswered) {
    FixedReplyPeer no("no"), yes("yes"); // game servers' role checks
    game().platId = PlatDefine::Plat_QuDao;
    MakeServers(25);
    auto setPay = [&](int id, int port) {
        // The payport is changed in both lists, so it does not matter which one the panel reads.
        for (auto* list : {&pool->datapool, &pool->serverList})
            for (auto& s : *list)
                if (s.serverId == id) s.payport = port;
    };
    setPay(3, no.Port());
    setPay(4, yes.Port());
    setPay(5, 1); // nothing listens there: the check fails
    // Put into datapool alone, to check that an own entry is also found for a server that is
    // missing from serverList.
    StaticServerListVo far = Server(127, "s127");
    pool->datapool.push_back(far);
    // Servers 3, 4 and 5 wait for a check. Level 39 spares server 7 one while level 38 does not
    // spare server 4, and 127 shows at once in spite of level 10. Server 6 belongs to another
    // login and 99 is in no list, so both are left out.
    SetOwn(nlohmann::json::array({
        {{"serverId", 3}, {"loginName", "acc1"}, {"name", "A"}, {"level", 10}},
        {{"serverId", 7}, {"loginName", "acc1"}, {"name", "B"}, {"level", 39}},
        {{"serverId", 4}, {"loginName", "acc1"}, {"name", "C"}, {"level", 38}},
        {{"serverId", 127}, {"loginName", "acc1"}, {"name", "D"}, {"level", 10}},
        {{"serverId", 5}, {"loginName", "acc1"}, {"name", "E"}, {"level", 1}},
        {{"serverId", 6}, {"loginName", "other"}, {"name", "F"}, {"level", 50}},
        {{"serverId", 99}, {"loginName", "acc1"}, {"name", "G"}, {"level", 50}},
    }));
    // Opened without OpenPanel, since that runs a frame and the first checks must see the panel
    // before the answers come in.
    auto* p = ui->Create(PANEL_ID::SelectServerPanel)->GetComponent<ServerSelectPanel>();
    p->Create({});
    EXPECT_EQ(p->nowIndex, 0);
    EXPECT_EQ(p->totalCount, 3);
    EXPECT_EQ(Ids(p->myServerArr), (std::vector<int>{7, 127})); // shown at once, never checked
    ASSERT_TRUE(Pump([&] { return p->finishCount == p->totalCount; }));
    // Only the answer "no" removes a server. The failed check of server 5 counts as finished and
    // keeps it, and the result follows the order of the stored list, not that of the answers.
    EXPECT_EQ(Ids(p->myServerArr), (std::vector<int>{7, 4, 127, 5}));
    EXPECT_EQ(Ids(p->CellsOf(0)), (std::vector<int>{7, 4, 127, 5}));
    EXPECT_EQ(p->scroller->datas.size(), 2u);
    // One request to this server, with the space sent as %20 and the ampersand as %26.
    EXPECT_EQ(no.Paths(), (std::vector<std::string>{"/CheckRole?userName=user%201%26x"}));
    EXPECT_EQ(yes.Paths().size(), 1u);
    // Another tab carries the role of an own server.
    const auto page3 = p->CellsOf(3);
    // Page 3 holds s10 to s1, and so the own server 4.
    const auto it = std::find_if(page3.begin(), page3.end(), [](const auto& c) { return c->server.serverId == 4; });
    ASSERT_NE(it, page3.end());
    EXPECT_TRUE((*it)->hasRole);
    EXPECT_EQ((*it)->roleName, "C");
}

TEST_F(ServerSelectTest, TappingACellChoosesTheServerAndCloses) {
    game().platId = PlatDefine::Plat_QuDao;
    MakeServers(3);
    ServerSelectPanel* p = OpenPanel();
    ASSERT_EQ(p->scroller->bars.size(), 2u);
    // Row 0 holds s3 and s2, so its second cell is server 2 and the port read below is 12000+2.
    ASSERT_TRUE(driver.Click("UIRoot/Center/SelectServerPanel/Window/Scroller/Anchor/0: ServerListBar/cell1"))
        << driver.lastError();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(game().serverVo.serverId, 2);
    EXPECT_EQ(game().dataPool->logicIp, "127.0.0.1");
    EXPECT_EQ(game().dataPool->logicPort, 12002);
    // Closing may take some frames, so the panel is looked for only after a second.
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(148));
}

TEST_F(ServerSelectTest, CellsShowRoleNewestAndBusyMarks) {
    game().platId = PlatDefine::Plat_QuDao;
    MakeServers(3);
    SetOwn(nlohmann::json::array({{{"serverId", 2}, {"loginName", "acc1"}, {"name", "Hero"}, {"level", 50}}}));
    ServerSelectPanel* p = OpenPanel();
    // With an own server at level 50 the panel would open on the first tab, so the page of all
    // three servers is picked by hand.
    p->OnSelect(1);
    Frame();
    auto* bar = p->scroller->bars[0].Get();
    ASSERT_TRUE(bar);
    ServerListBar* row = static_cast<ServerListBar*>(bar);
    EXPECT_EQ(row->cell0->txtName->text(), "s3");
    EXPECT_TRUE(row->cell0->groupXin->activeSelf());
    EXPECT_FALSE(row->cell0->groupHuo->activeSelf());
    // The line shows on a cell without a role and is hidden on one with a role.
    EXPECT_TRUE(row->cell0->objLine->activeSelf());
    EXPECT_FALSE(row->cell0->txtRoleName->gameObject()->activeSelf());
    EXPECT_TRUE(row->cell1->groupHuo->activeSelf());
    EXPECT_EQ(row->cell1->txtRoleName->text(), "Hero");
    EXPECT_EQ(row->cell1->txtLevel->text(), "Lv.50");
    EXPECT_FALSE(row->cell1->objLine->activeSelf());
    auto* second = static_cast<ServerListBar*>(p->scroller->bars[1].Get());
    // Three servers leave the second row half empty, and its spare cell must be hidden.
    EXPECT_FALSE(second->cell1->gameObject()->activeSelf());
}

// A stored list with a member of another type (or too wide) is damaged as a whole: the panel opens
// without own servers and says why, as for text that is not JSON. A missing member still reads.
// The errors a damaged own-server list logs. A kept entry's role check goes to a server that is
// not there, and its failure is logged in whatever frame the network thread finishes it; that one
// is not about the list.
std::vector<std::string> ListErrors(const testsupport::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& e : log.Errors())
        if (e.find("CheckRole failed") == std::string::npos) out.push_back(e);
    return out;
}

TEST_F(ServerSelectTest, DamagedOwnServerListIsSkippedWholeAndLogged) {
    game().platId = PlatDefine::Plat_QuDao;
    MakeServers(3);
    const nlohmann::json good = {{"serverId", 2}, {"loginName", "acc1"}, {"name", "Hero"}, {"level", 50}};
    // The damaged entry follows a sound one, so an empty result proves that the whole list is
    // dropped, not just the bad entry.
    auto with = [&](const char* key, const nlohmann::json& v) {
        nlohmann::json e = good;
        e[key] = v;
        return nlohmann::json::array({good, e});
    };
    // 4294967298 is 2^32+2: cut to 32 bits it would read as 2, the id of a real server here.
    // 18446744073709551615 is 2^64-1 and would read as -1 in a signed 64-bit number.
    const struct {
        const char* what;
        std::string stored;
    } damaged[] = {
        {"loginName a number", R"([{"loginName":1}])"},
        {"loginName null", with("loginName", nullptr).dump()},
        {"serverId a text", with("serverId", "2").dump()},
        {"serverId beyond 32 bits", with("serverId", 4294967298LL).dump()},
        {"name a number", with("name", 5).dump()},
        {"level an object", with("level", nlohmann::json::object()).dump()},
        {"level beyond 64 bits", with("level", 18446744073709551615ULL).dump()},
        {"not JSON", R"([{"serverId":2,)"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        // A fresh capture per round keeps the count of exactly one error from adding up over the
        // cases.
        testsupport::LogCapture log;
        localStorage::setItem(RoleVo::kMyServerKey, c.stored);
        ServerSelectPanel* p = OpenPanel();
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->originList.empty());
        EXPECT_EQ(p->nowIndex, 1) << "opens on the newest page, as with no own servers";
        EXPECT_EQ(ListErrors(log).size(), 1u);
        EXPECT_TRUE(log.Contains("no own servers shown"));
        ui->Destroy(PANEL_ID::SelectServerPanel);
        Advance(1.0);
    }

    testsupport::LogCapture log;
    // Unlike the rows above, nothing here spoils the list: the entry without name and level reads
    // as an empty name and level 0, while the bare 7 and the entry without serverId are skipped
    // one by one and log no error.
    SetOwn(nlohmann::json::array({{{"serverId", 2}, {"loginName", "acc1"}}, 7, {{"loginName", "acc1"}}}));
    ServerSelectPanel* p = OpenPanel();
    ASSERT_EQ(p->originList.size(), 1u) << "the low level is held back for its role check";
    EXPECT_EQ(p->originList[0]->roleName, "");
    EXPECT_EQ(p->originList[0]->level, 0);
    EXPECT_TRUE(ListErrors(log).empty());
}

TEST_F(ServerSelectTest, MalformedEntryOfTheSignInReplyIsLeftOutAndTheOwnTabStillShows) {
    game().platId = PlatDefine::Plat_QuDao;
    MakeServers(3);
    // Each reply's second entry is of the wrong shape; the first and third are sound.
    const struct {
        const char* what;
        const char* ids;
        const char* levels;
        const char* names;
    } replies[] = {
        {"serverId a text", R"([1,"2",3])", "[50,50,50]", R"(["a","b","c"])"},
        {"serverId a fraction", "[1,2.5,3]", "[50,50,50]", R"(["a","b","c"])"},
        {"level null", "[1,2,3]", "[50,null,50]", R"(["a","b","c"])"},
        {"level beyond 32 bits", "[1,2,3]", "[50,4294967298,50]", R"(["a","b","c"])"},
        {"name a number", "[1,2,3]", "[50,50,50]", R"(["a",5,"c"])"},
        {"name an object", "[1,2,3]", "[50,50,50]", R"(["a",{},"c"])"},
    };
    for (const auto& r : replies) {
        SCOPED_TRACE(r.what);
        testsupport::LogCapture log;
        // Clears what the previous reply saved, so that the servers found below come from this
        // reply alone.
        localStorage::setItem(RoleVo::kMyServerKey, "");
        // The three arrays are read by position, and the bad value sits at index 1, the entry
        // named in the log. Level 50 spares servers 1 and 3 a role check, so both show without
        // waiting.
        LoginManager::SaveServerInfoFromLoginServer(nlohmann::json::parse(r.ids), nlohmann::json::parse(r.levels),
                                                    nlohmann::json::parse(r.names));
        EXPECT_TRUE(log.Contains("server entry 1 is malformed"));
        ServerSelectPanel* p = OpenPanel();
        ASSERT_TRUE(p);
        EXPECT_EQ(Ids(p->myServerArr), (std::vector<int>{1, 3}));
        EXPECT_EQ(p->nowIndex, 0) << "opens on the own servers";
        ui->Destroy(PANEL_ID::SelectServerPanel);
        Advance(1.0);
    }
}

} // namespace
