// Routes a plane-war season state (pd 1134) of 20 listed opponents, each carrying its best
// challenge as the text of a best-of-three record (about 1 MB in all), through the player-data
// root into the plane-war model, against parsing the same text alone with the same JSON reader,
// in the same run. The route parses each best-challenge text a second time: the ratio says what
// that and the records cost over the outer parse.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "ClientLayers.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "pvp/planewar/model/WeiMianZhanBattleVo.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"

#include "RouteTiming.h"
#include "core/FeatureRegistry.h"

namespace {

nlohmann::json Side(int i) {
    return {{"a", i}, {"b", 10001 + i}, {"c", 5000}, {"boss", false}, {"d", 3200}, {"e", 0}, {"f", 5000}, {"s", 5000}, {"p", 0}};
}

// A record holds 4 rounds of 8 cells, and each cell carries the "who" object four times: as
// attacker, as target and twice under "enemys". That makes 128 copies, which is where most of the
// text comes from.
nlohmann::json Log(int seed) {
    nlohmann::json heroes = nlohmann::json::array(), rounds = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) heroes.push_back(Side(i));
    const nlohmann::json who = {{"camp", 1}, {"pos", 0}, {"typeBuffs", nlohmann::json::array()}, {"changeBuffs", nlohmann::json::array()},
                                {"changeHps", {1200}}, {"typeHps", {4}}, {"fangtan", false}};
    for (int r = 1; r <= 4; ++r) {
        nlohmann::json cells = nlohmann::json::array();
        for (int c = 0; c < 8; ++c)
            cells.push_back({{"attacker", who}, {"target", who}, {"skillId", 61000001 + (c + seed) % 3}, {"enemys", {who, who}}, {"selfs", nlohmann::json::array()}});
        rounds.push_back({{"round", r}, {"removeBuffs", nlohmann::json::array()}, {"beSkillEfts", nlohmann::json::array()}, {"cells", cells}});
    }
    const nlohmann::json role = {{"a", "r"}, {"b", "n"}, {"c", 120}, {"d", 1}};
    return {{"attacker", role}, {"defencer", role}, {"attackers", heroes}, {"attackerQqs", nlohmann::json::array()},
            {"attackerHqs", nlohmann::json::array()}, {"defencers", heroes}, {"defencerQqs", nlohmann::json::array()},
            {"defencerHqs", nlohmann::json::array()}, {"roundMps", rounds}};
}

std::string State() {
    const nlohmann::json team = {10001, 10002, 10003, 10004, 10005, 10006};
    nlohmann::json roles = nlohmann::json::array();
    for (int i = 0; i < 20; ++i) {
        // Three full records go into each opponent, under "c", "e" and "g", so the whole state
        // holds 60 of them.
        const nlohmann::json best = {{"a", 18}, {"b", 1}, {"c", Log(i)}, {"d", 1}, {"e", Log(i + 1)}, {"f", 2}, {"g", Log(i + 2)}, {"h", 1}, {"i", 6}};
        // Under "f1" the record is dumped to text and stored as a string. The outer parse sees one
        // long string with its quotes escaped, and the model has to parse the content again to
        // reach the battles.
        nlohmann::json r = {{"roleId", "r" + std::to_string(i)}, {"j", 1}, {"k", 2}, {"l", 3}, {"m", 10001}, {"n", "玩家"},
                            {"o", 6}, {"p", 10001}, {"q", "挑战者"}, {"a1", 1}, {"b1", 2}, {"c1", 1}, {"d1", 2}, {"e1", 3}, {"f1", best.dump()}};
        for (const char* k : {"a", "b", "c", "g", "h", "i", "d", "e", "f", "r", "s", "t", "x", "y", "z", "u", "v", "w"}) r[k] = team;
        roles.push_back(r);
    }
    nlohmann::json m = {{"pd", 1134}, {"j", true}, {"k", 1}, {"l", 0}, {"m", 20}, {"n", nlohmann::json::array()},
                        {"o", nlohmann::json::array()}, {"p", 0}, {"q", 0}, {"r", 16}, {"s", true}, {"t", 0}, {"u", 0}, {"v", 0},
                        {"w", roles}, {"index", 1}, {"x", nlohmann::json::array()}, {"y", 0}};
    for (const char* k : {"a", "b", "c", "g", "h", "i", "d", "e", "f"}) m[k] = team;
    // The list sent under "n" is twenty zeros, as many as there are opponents. The vector is built
    // with parentheses, since braces would give the two numbers 20 and 0.
    m["n"] = nlohmann::json(std::vector<int>(20, 0));
    return m.dump();
}

} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    EventCenter bus;
    RunFeatureRegistrations(ClientLayer::pvp());
    DataPool pool;
    // An empty factory must not be called, so it gives a null model, which ends the run with an
    // error before anything is timed.
    pool.weiMianZhanModel = pool.factories.weiMianZhanModel ? pool.factories.weiMianZhanModel() : nullptr;
    if (!pool.weiMianZhanModel) {
        std::fprintf(stderr, "planewar_route: the plane war made no model\n");
        return 1;
    }
    const std::string text = State();
    constexpr int kPerRound = 5, kRounds = 9;
    // The text is built beforehand and the pool already holds its model, so neither is part of the
    // timing. The checks below read what the last routed state left in the pool.
    const RouteTiming t = TimeRoute(pool, text, kPerRound, kRounds);
    const auto& roles = pool.weiMianZhanModel->data.roles;
    // The tests run from the outside in, so an empty list or a missing record stops them before
    // anything is dereferenced. Only the first opponent is looked at, as all twenty are built in
    // the same way.
    const bool battles = !roles.empty() && roles[0]->battleVo && roles[0]->battleVo->battle3;
    std::printf("state: %zu bytes, %zu opponents\n", text.size(), roles.size());
    PrintRouteTiming(t, "state", kPerRound, kRounds, "");
    std::printf("(check: %zu nodes)\n", t.nodes);
    // The timings are already printed by now, but the exit code of 1 marks them as worthless when
    // the model did not take the state. Exactly 20 opponents also shows that a repeated state
    // replaces the list instead of extending it.
    if (roles.size() != 20 || !battles) {
        std::fprintf(stderr, "planewar_route: the state was not read (%zu opponents)\n", roles.size());
        return 1;
    }
    return 0;
}
