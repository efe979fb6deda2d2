/*
 * Sets up the squad screens for tests and takes the shared state down again. The constructor makes
 * the models, the player, the hero and boss tables and the report sink, then connects the session
 * and sets the clock. Tests feed it messages built by Squad() and Adventure(), press objects
 * through Click(), and read results back through Text(), Active(), chats() and trades. Several
 * values it touches are static, so both constructor and destructor reset what would otherwise pass
 * from one test to the next.
 */
#include "SquadFixture.h"

#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hub/HubReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPacket.h"
#include "squad/SquadFeature.h"
#include "squad/model/ZuDuiCoinReport.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/ZuDuiSearchPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "support/RegisterFeatures.h"

namespace {
// The hero feature registers its Components phase alone, while the squad feature goes through the
// shared helper.
void RegisterSquadScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures({{"squad", &RegisterSquadFeature}});
}
} // namespace

SquadTest::SquadTest() : PanelSceneTest({.registerFeature = &RegisterSquadScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.zuDuiModel = pool.factories.zuDuiModel();
    pool.zhuzhanModel = pool.factories.zhuzhanModel();
    pool.roleVo.roleId = "r1";
    pool.roleVo.roleName = "我";
    pool.roleVo.xuejing = 100;
    RegisterSquadFeature(FeaturePhase::Components);
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    const int32_t bosses[] = {9001, 9002, 9003, 9004};
    const char* names[] = {"熔岩巨兽", "霜牙狼王", "暗像", "光像"};
    for (int i = 0; i < 4; ++i) {
        StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
        h.templeteId = bosses[i];
        h.heroName = names[i];
        h.zhongzu = i + 1;
        h.icon = "boss" + std::to_string(i);
    }
    tables.staticZuDuiBossPool = std::make_unique<StaticZuDuiBossPool>();
    for (int32_t m = 1; m <= 64; ++m) {
        StaticZuDuiBossVo& b = tables.staticZuDuiBossPool->datapool.emplace_back();
        b.id = m;
        // The four bosses repeat over the maps: map 1 gets 9001, map 4 gets 9004 and map 5 gets
        // 9001 again. Health grows with the map, from 1000 to 64000.
        b.templateId = bosses[(m - 1) % 4];
        b.hp = 1000 * m;
        b.drop = "1|0|100#3|0|5";
    }
    // hub refers to the shared HubReads object, so this assignment clears it in place, and the
    // campaign progress has to be set afterwards.
    hub = HubReads();
    hub.guajiLevel = 200;
    // The sink captures this fixture and writes to its trades, so the destructor must detach it
    // before the fixture goes away.
    ZuDuiCoinReport::sink = [this](const std::string& type, const std::string& coin, int64_t amount, int64_t balance) {
        trades.push_back({type, coin, amount, balance});
    };
    ZuDuiCoinReport::Clear();
    ZuDuiSearchPanel::LastFleshTime = 0;
    ConnectSession();
    Now(1'000'000'000'000);
}

SquadTest::~SquadTest() {
    ChatModel::LastSpeakTime = 0;
    ZuDuiCoinReport::sink = {};
    ZuDuiCoinReport::Clear();
    hub = HubReads();
}

std::vector<SquadTest::Chat> SquadTest::chats() const {
    std::vector<Chat> out;
    // The json values convert implicitly to the fields of Chat; one of the wrong type throws and
    // so fails the test.
    for (const nlohmann::json& c : Sent(ChatPacket::kPktId)) out.push_back({c["chanel"], c["msg"], c["targetRoleName"]});
    return out;
}

ZuDuiModel& SquadTest::model() { return *game().dataPool->zuDuiModel; }
void SquadTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }

void SquadTest::Click(plat::GameObject* go) {
    // A failed ASSERT leaves this function only; the calling test carries on after the missed
    // click.
    ASSERT_NE(go, nullptr);
    testsupport::ClickListener(go);
    Frame();
}

plat::GameObject* SquadTest::At(const plat::Component* panel, const std::string& path) const {
    return panel ? panel->gameObject()->Find(path) : nullptr;
}

std::string SquadTest::Text(const plat::Component* panel, const std::string& path) const {
    plat::GameObject* go = At(panel, path);
    auto* l = go ? go->GetComponent<plat::UILabel>() : nullptr;
    // A missing object or label gives a text that names the path, so a failed comparison shows
    // which path was wrong.
    return l ? l->text() : "<no label " + path + ">";
}

bool SquadTest::Active(const plat::Component* panel, const std::string& path) const {
    plat::GameObject* go = At(panel, path);
    // The object counts as active only if its parents are too. A path that leads nowhere also
    // reads as inactive.
    return go && go->activeInHierarchy();
}

nlohmann::json SquadTest::Role(const std::string& id, const std::string& name) {
    return {{"a", id}, {"b", name}, {"c", 50}, {"d", 1000}, {"e", 9001}, {"f", 0}, {"g", 0}, {"h", 3},
            {"i", true}, {"j", 0}, {"k", 0}, {"l", 0}, {"m", 0}};
}

nlohmann::json SquadTest::Squad(const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_GROUP_INFO}, {"a", 12}, {"b", "龙族"}, {"c", "公告"}, {"d", 500}, {"e", "r1"},
                        {"f", {Role("r1", "我"), Role("r2", "乙"), Role("r3", "丙")}}, {"g", {Role("r4", "丁")}},
                        {"h", nlohmann::json::array()}, {"i", nlohmann::json::array()}, {"j", 0}, {"k", 0},
                        {"l", {"r2"}}, {"m", 1}};
    // Whole top-level values are replaced, not merged: an edit of "f" has to list every member the
    // squad should have.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

nlohmann::json SquadTest::Adventure(int32_t mapId, const nlohmann::json& edit) {
    nlohmann::json m = {{"pd", ZuDuiModel::kTaskPd}, {"a", nlohmann::json::array()}, {"b", nlohmann::json::array()}, {"c", mapId}, {"d", 500},
                        {"e", nlohmann::json::array()}, {"f", nlohmann::json::array()}, {"g", 0}, {"h", 0}};
    // Edits come last, so a "c" among them would win over mapId.
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}
