/*
 * Builds battle records as JSON and supplies the scene in which replay tests play them. The rec
 * functions nest: Hero and Change go into Act, Round and Record, and Parse turns the finished
 * record into a BattleModel. The fixture fills the skill, hero and buff tables and registers
 * effect templates with short delays. Replay then creates the view and hands it the model, Run
 * advances the clock, and a static hook on BattlePanel collects each step with its time for When
 * and Count to query.
 */
#include "BattleFixture.h"

#include "battle/BattleFeature.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "hero/view/SpineHeroView.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticBuffPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/HeroRecords.h"
#include "support/SceneSteps.h"

namespace rec {
json Hero(int pos, int tpl, int64_t hp, int64_t initHp, int64_t startHp) {
    // Zero stands for "not given": "c" falls back to hp, and "s" to initHp and then hp. Hero(0,
    // 10001, 5000) thus writes 5000 in "c", "f" and "s", and a real zero cannot be asked for
    // through initHp or startHp.
    return {{"a", pos}, {"b", tpl}, {"c", initHp ? initHp : hp}, {"boss", false}, {"d", 0}, {"e", 0},
            {"f", hp},  {"s", startHp ? startHp : (initHp ? initHp : hp)}, {"p", 0}};
}
json Change(int camp, int pos, std::vector<int64_t> hps, std::vector<int> kinds, std::vector<int> typeBuffs,
            std::vector<int> buffs, bool fangtan) {
    // Amounts and kinds are lists paired by index, for HP as well as for buffs, so each pair
    // should have equal lengths.
    return {{"camp", camp},          {"pos", pos},         {"typeBuffs", typeBuffs}, {"changeBuffs", buffs},
            {"changeHps", hps},      {"typeHps", kinds},   {"fangtan", fangtan}};
}
json Act(int camp, int pos, int skill, std::vector<json> enemys, std::vector<json> selfs) {
    // The attacker entry carries only camp and position; changes to combatants travel in `enemys`
    // and `selfs`.
    return {{"attacker", Change(camp, pos)}, {"target", Change(0, 0)}, {"skillId", skill}, {"enemys", enemys}, {"selfs", selfs}};
}
json Round(std::vector<json> cells, std::vector<json> start) {
    // `start` is written as the round's removeBuffs. json::array() spells out an empty list, which
    // empty braces would not.
    return {{"round", 1}, {"removeBuffs", start}, {"beSkillEfts", json::array()}, {"cells", cells}};
}
json Record(int type, std::vector<json> rounds, std::vector<json> attackers, std::vector<json> defenders) {
    // An empty team means the default one: two heroes of 5000 HP at positions 0 and 1, whose
    // templates 10001 and 10002 have rows in the fixture's hero table.
    if (attackers.empty()) attackers = {Hero(0, 10001, 5000), Hero(1, 10002, 5000)};
    if (defenders.empty()) defenders = {Hero(0, 10001, 5000), Hero(1, 10002, 5000)};
    json log = {{"attacker", {{"a", "1"}, {"b", "甲"}, {"c", 10}, {"d", 1}}},
                {"defencer", {{"a", "2"}, {"b", "乙"}, {"c", 11}, {"d", 2}}},
                {"attackers", attackers}, {"attackerQqs", json::array()}, {"attackerHqs", json::array()},
                {"defencers", defenders}, {"defencerQqs", json::array()}, {"defencerHqs", json::array()},
                {"roundMps", rounds}};
    return {{"pd", Opcodes::RESPONSE_BATTLE_RESULT}, {"a", type}, {"b", 0}, {"c", 1}, {"d", ""}, {"star", 0}, {"operate", 1}, {"battleLog", log}};
}
} // namespace rec

namespace {
void RegisterReplay() {
    RegisterBattleFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components); // the figures the combatant views create
}
} // namespace

BattleFixture::BattleFixture() : PanelSceneTest({.registerFeature = &RegisterReplay, .templatesAsAssets = true}) {
    ui->answerConfirms = false;
    stage = runtime().Create("Stage", root);
    stage->AddComponent<plat::UIPanel>()->SetDepth(10);

    // The effects of the replay, with moments of their own: a normal attack hits 0.2 s and a skill
    // 0.4 s (before the speed factor) after it starts.
    files["Effects/heroEffects/New/basenormalattack"] =
        R"({"format":1,"root":{"name":"basenormalattack","components":[{"type":"BaseSkillEffect","beAttackDelay":0.2,"eft2Delay":0.1,"destroyDelay":0.1}]}})";
    files["UI/BattlePanel/SpineActiveView"] =
        R"({"format":1,"root":{"name":"SpineActiveView","components":[{"type":"SpineHeroView"}]}})";
    files["Effects/heroEffects/New/testskill"] =
        R"({"format":1,"root":{"name":"testskill","components":[{"type":"BaseSkillEffect","beAttackDelay":0.4,"eft2Delay":0.1,"destroyDelay":0.1}]}})";
    auto skill = [&](int id, int play) {
        StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
        s.templateId = id;
        s.eftPlayType = play;
        // The name has to match the last path segment of a template registered above.
        s.eftRes = id == kNormal ? "basenormalattack" : "testskill";
    };
    // Has to come before the `skill` calls and the loops below, which add rows to these pools.
    testsupport::MakeTables(tables.staticSkillPool, tables.staticHeroPool, tables.staticBuffPool);
    skill(kNormal, 0);
    skill(kSkill, 1);
    for (int id : {10001, 10002, 10003, 81000042, 81000050}) {
        StaticHeroVo& h = testsupport::AddHeroRow(tables, id, "英雄" + std::to_string(id));
        // One boss gets a different icon because a boss's display scale depends on it; the cell
        // tests expect scale 2 for 81000042 and 1 for 81000050.
        h.icon = id == 81000050 ? "bossA" : "hero_" + std::to_string(id);
    }
    for (auto [id, stacks] : {std::pair{1, true}, {2, false}, {3, true}, {4, false}, {5, false}}) {
        StaticBuffVo& b = tables.staticBuffPool->datapool.emplace_back();
        b.id = id;
        b.icon = "buff" + std::to_string(id);
        // Buffs 1 and 3 stack, the others do not, so tests can cover both behaviours.
        b.canDuiDie = stacks;
    }
    game().dataPool->roleVo.roleId = "10001";
    // The hook is static and captures this fixture, so the destructor has to clear it. Times count
    // from `start`, which Replay sets.
    BattlePanel::onStep = [this](const std::string& step) { trace.push_back({step, Now() - start}); };
    BattlePanel::timeScale = 2;
    Frame();
}

BattleFixture::~BattleFixture() {
    BattlePanel::onStep = {};
    // Puts back the speed for the next test, in case this one changed it.
    BattlePanel::timeScale = 2;
}

std::shared_ptr<BattleModel> BattleFixture::Parse(const nlohmann::json& record) {
    auto m = std::make_shared<BattleModel>();
    m->UpdateResult(record);
    return m;
}

BattlePanel* BattleFixture::Replay(std::shared_ptr<BattleModel> model) {
    plat::GameObject* go = cache.Instantiate(runtime(), "UI/BattlePanel/BattlePanel", stage);
    BattlePanel* view = go ? go->GetComponent<BattlePanel>() : nullptr;
    // Null when the template cannot be created or has no BattlePanel component.
    if (!view) return nullptr;
    view->SetRanderQ(stage);
    // Taken before the model is handed over, so that steps traced during SetBattleModel already
    // count from this replay.
    start = Now();
    view->SetBattleModel(std::move(model));
    return view;
}

void BattleFixture::Run(double seconds) {
    // Measures by the game clock instead of counting frames; the margin below avoids one extra
    // frame from rounding.
    const double until = Now() + seconds;
    while (Now() < until - 1e-9) Frame(kStep);
}

double BattleFixture::Now() { return runtime().clock().time; }

double BattleFixture::When(const std::string& step) const {
    // The trace is in time order and Replay does not clear it, so after a second replay this still
    // finds the first one's step.
    for (const Step& s : trace)
        if (s.step == step) return s.at;
    return -1;
}

int BattleFixture::Count(const std::string& step) const {
    int n = 0;
    // Whole names must match; each match adds one.
    for (const Step& s : trace) n += s.step == step;
    return n;
}
