#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/BattleModel.h"
#include "support/LogCapture.h"
#include "support/PanelSceneTest.h"

class BattlePanel;
class BattleHeroCell;

// Records as the server writes them, in a few words.
namespace rec {
using nlohmann::json;
json Hero(int pos, int tpl, int64_t hp, int64_t initHp = 0, int64_t startHp = 0);
json Change(int camp, int pos, std::vector<int64_t> hps = {}, std::vector<int> kinds = {}, std::vector<int> typeBuffs = {},
            std::vector<int> buffs = {}, bool fangtan = false);
json Act(int camp, int pos, int skill, std::vector<json> enemys = {}, std::vector<json> selfs = {});
json Round(std::vector<json> cells, std::vector<json> start = {});
json Record(int type, std::vector<json> rounds, std::vector<json> attackers = {}, std::vector<json> defenders = {});
} // namespace rec

// The battle layer's scene with small skill, hero and buff tables and a stage panel under UIRoot.
// Every step of a replay is written to `trace` with the game time it happened at.
class BattleFixture : public testsupport::PanelSceneTest<> {
protected:
    static constexpr int kNormal = 61000001;
    static constexpr int kSkill = 61000002;
    static constexpr double kStep = 0.001;

    BattleFixture();
    ~BattleFixture() override;

    std::shared_ptr<BattleModel> Parse(const nlohmann::json& record);
    // A replay view under a root panel of depth 10, given the record.
    BattlePanel* Replay(std::shared_ptr<BattleModel> model);
    void Run(double seconds);
    double Now();
    // When the step was traced (first time), or -1.
    double When(const std::string& step) const;
    int Count(const std::string& step) const;

    plat::GameObject* stage = nullptr;
    struct Step {
        std::string step;
        double at;
    };
    std::vector<Step> trace;
    double start = 0;
};

// How many log lines hold the fragment.
inline int Lines(const testsupport::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const std::string& l : log.Lines()) n += l.find(fragment) != std::string::npos;
    return n;
}

// Within `slack` after the expected time (a step runs on the first frame at or after it is due).
#define EXPECT_AT(actual, expected, slack) \
    do {                                   \
        EXPECT_GE((actual), (expected) - 1e-6); \
        EXPECT_LE((actual), (expected) + (slack)); \
    } while (0)
