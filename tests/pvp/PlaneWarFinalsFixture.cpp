/*
 * Puts the plane war scene into its finals: the constructor fills the bet table, sets the clock
 * and then delivers the season state. The json builders make messages for a test to pass to
 * Receive, while the readers look at the opened board's list and at the requests the session
 * recorded. The constructor clears those requests last, so Polls starts from nothing.
 */
#include "PlaneWarFinalsFixture.h"

#include "core/DataPool.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanBar.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "startup/config/StaticWeiMianZhanYaZhuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

using nlohmann::json;

PlaneWarFinalsTest::PlaneWarFinalsTest() {
    tables.staticWeiMianZhanYaZhuPool = std::make_unique<StaticWeiMianZhanYaZhuPool>();
    // The parity picks the bet type: row 21 gets 3, row 26 gets 19.
    for (int32_t r = 1; r <= 32; ++r) {
        StaticWeiMianZhanYaZhuVo& row = tables.staticWeiMianZhanYaZhuPool->datapool.emplace_back();
        row.rank = r;
        row.yaZhuType = r % 2 ? 3 : 19;
        row.price1 = 10, row.price2 = 20, row.price3 = 50;
    }
    // Finalist puts hero template 1 into its teams, so the hero table needs this row.
    AddRow(1, 5);
    Now(Beijing(2024, 3, 21, 14));
    Receive(Data(21, true));
    session().ClearRequests();
}

json PlaneWarFinalsTest::Bouts(const std::vector<json>& list, int operate) {
    return {{"pd", WeiMianZhanModel::kPdBiWu}, {"operate", operate}, {"biwuList", list}, {"day", 21}};
}

json PlaneWarFinalsTest::Decided(int32_t rank, const std::string& winner) {
    json b = Bout(rank);
    // Bout leaves this key empty; the default winner "a" is also Bout's default first id.
    b["j"] = winner;
    return b;
}

json PlaneWarFinalsTest::Finalist(const std::string& id, const std::string& name, int32_t serverId) {
    json r = {{"a", id}, {"b", 1}, {"c", name}, {"m", 1}, {"n", 2}, {"o", 3}, {"p", serverId}};
    for (const char* k : {"d", "e", "f"}) r[k] = {1, 0, 0, 0, 0, 0};
    for (const char* k : {"g", "h", "i"}) r[k] = {4, 0, 0, 0, 0, 0}; // stars
    for (const char* k : {"j", "k", "l"}) r[k] = {2, 0, 0, 0, 0, 0}; // grades
    return r;
}

json PlaneWarFinalsTest::Record(int32_t season, const std::vector<int32_t>& ranks) {
    json logs = json::array();
    for (int32_t r : ranks) {
        const std::string n = std::to_string(r);
        // Bout 21 gives "t21" both as "b" and as the id inside "c", and "f21" as the id inside
        // "d".
        logs.push_back({{"a", r}, {"b", "t" + n}, {"c", Finalist("t" + n, "天" + n)}, {"d", Finalist("f" + n, "费" + n)}});
    }
    return {{"pd", WeiMianZhanModel::kPdMingRenTang}, {"index", season}, {"time", 0}, {"a", 7}, {"b", 9}, {"logs", logs}};
}

WeiMianZhanJueZhanPanel* PlaneWarFinalsTest::OpenBoard(bool thisSeason) {
    const plat::ObjRef opened(ui->Create(PANEL_ID::WeiMianZhanJueZhanPanel));
    auto* go = static_cast<plat::GameObject*>(opened.Get());
    auto* board = go ? go->GetComponent<WeiMianZhanJueZhanPanel>() : nullptr;
    if (board) board->Create(thisSeason);
    Frame();
    Frame();
    return board;
}

// Entries whose data is not BarArgs are skipped, and the order of the list is kept.
std::vector<int32_t> PlaneWarFinalsTest::Rows(WeiMianZhanJueZhanPanel* board) {
    std::vector<int32_t> out;
    for (const auto& vo : board->scrollView->datas)
        if (const auto* args = std::any_cast<WeiMianZhanJueZhanPanel::BarArgs>(&vo->data)) out.push_back(args->first);
    return out;
}

// Searches the bars the list holds, not its data, and gives null when none has this rank.
WeiMianZhanJueZhanBar* PlaneWarFinalsTest::Bar(WeiMianZhanJueZhanPanel* board, int32_t rank) {
    for (const auto& ref : board->scrollView->bars)
        if (auto* bar = dynamic_cast<WeiMianZhanJueZhanBar*>(ref.Get()); bar && bar->rank == rank) return bar;
    return nullptr;
}

std::vector<int32_t> PlaneWarFinalsTest::Polls() const {
    std::vector<int32_t> out;
    for (const json& r : Sent(301))
        if (r["operate"] == 4) out.push_back(r["rank"].get<int32_t>());
    return out;
}
