/*
 * Generates a battle record as JSON text, parses it once into a BattleModel and replays it on a
 * BattlePanel as often as Start is called. The scene's constructor prepares what the replay looks
 * up: component types, the asset hook, skill and hero rows, and the stage object. Start creates
 * the panel on its first call and reuses it afterwards, giving it a new model each time. The ids
 * in the record and in the hand-made tables have to agree, so change them together.
 */
#pragma once
// A battle record of 30 rounds x 12 actions x 6 targets (six heroes a side), and the client's
// root object with the battle templates from res/ and a skill table of the two skills, on which
// the record is replayed at the highest speed.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "battle/BattleFeature.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/AssetSource.h"
#include "hero/HeroFeature.h"
#include "hero/view/SpineHeroView.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/ClientGame.h"
#include "ui/panels/PanelLoader.h"
#include "BenchRes.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace replay_scene {

using nlohmann::json;

// Both buff lists stay empty and both hp lists hold one element, so entries differ only in camp
// and pos.
inline json ReplayChange(int camp, int pos) {
    return {{"camp", camp}, {"pos", pos}, {"typeBuffs", json::array()}, {"changeBuffs", json::array()},
            {"changeHps", {10}}, {"typeHps", {1}}, {"fangtan", false}};
}

// Built on the first call and kept for the life of the process, so later scenes parse the same
// string without generating it again.
inline const std::string& RecordText() {
    static const std::string text = [] {
        json heroes = json::array();
        for (int p = 0; p < 6; ++p)
            heroes.push_back({{"a", p}, {"b", 10001}, {"c", 1000000}, {"boss", false}, {"d", 0}, {"e", 0},
                              {"f", 1000000}, {"s", 1000000}, {"p", 0}, {"numIndex", p}});
        json rounds = json::array();
        for (int r = 0; r < 30; ++r) {
            json cells = json::array();
            for (int a = 0; a < 12; ++a) {
                // Sides alternate and the position is a / 2: a = 0 is camp 1 at position 0, a = 1
                // is camp 2 at position 0, a = 5 is camp 2 at position 2. Over a round each of the
                // twelve heroes acts once.
                const int camp = 1 + a % 2, other = 3 - camp;
                json enemys = json::array();
                for (int t = 0; t < 6; ++t) enemys.push_back(ReplayChange(other, t));
                // Actions 0, 3, 6 and 9 use skill 61000002 and the other eight use 61000001. Both
                // ids have a row in the scene's skill table.
                cells.push_back({{"attacker", ReplayChange(camp, a / 2)}, {"target", ReplayChange(other, 0)},
                                 {"skillId", a % 3 == 0 ? 61000002 : 61000001}, {"enemys", enemys},
                                 {"selfs", json::array()}, {"numIndexs", {0, 1, 2, 3, 4, 5}}, {"hps", {1, 2, 3, 4, 5, 6}}});
            }
            rounds.push_back({{"round", r + 1}, {"removeBuffs", json::array()}, {"beSkillEfts", json::array()}, {"cells", cells}});
        }
        json log = {{"attacker", {{"a", "1"}, {"b", "甲"}, {"c", 1}, {"d", 1}}},
                    {"defencer", {{"a", "2"}, {"b", "乙"}, {"c", 1}, {"d", 2}}},
                    {"attackers", heroes}, {"attackerQqs", json::array()}, {"attackerHqs", json::array()},
                    {"defencers", heroes}, {"defencerQqs", json::array()}, {"defencerHqs", json::array()},
                    {"roundMps", rounds}};
        return json{{"pd", 1011}, {"a", 10}, {"b", 0}, {"c", 1}, {"d", ""}, {"star", 0}, {"operate", 1}, {"battleLog", log}}.dump();
    }();
    return text;
}

} // namespace replay_scene

// The client's root object, the battle templates from res/ and a skill table of the two skills.
class ReplayScene : public testsupport::ClientGame {
public:
    // The table source answers nullopt whatever name it is asked for, so the skill and hero rows
    // come from the code below and not from files.
    ReplayScene()
        : cache(plat::FolderTemplateSource(bench::ResFolder())),
          tables([](const std::string&) { return std::nullopt; }) {
        plat::Log::SetSink([](bool, std::string_view) {});
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterBattleFeature(FeaturePhase::Components);
        RegisterHeroFeature(FeaturePhase::Components);
        plat::ComponentRegistry::Global().Register<SpineHeroView>();
        // The hook captures this and reads through cache. The destructor therefore installs an
        // empty source in its body, before the cache member is destroyed.
        AssetSource::Install({{}, [this](const std::string& path) { return cache.Load(path); }});
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        // The first pair is spelled out because the list takes its element type from it; the
        // second is converted to that type. The two rows differ only in id and effect name.
        for (auto [id, res] : {std::pair{61000001, "basenormalattack"}, {61000002, "sampleskill"}}) {
            StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
            s.templateId = id;
            s.eftPlayType = 1;
            s.eftRes = res;
        }
        // 10001 is the number RecordText writes for the heroes of both sides, so one row serves
        // all twelve.
        StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
        hero.templeteId = 10001;
        hero.icon = "hero_10001"; // a shipped sample figure
        stage = runtime().Create("Stage");
        stage->AddComponent<plat::UIPanel>();
        auto tree = plat::JsonParse(replay_scene::RecordText());
        record.UpdateResult(*tree);
    }
    ~ReplayScene() override {
        runtime().Destroy(stage); // the replay and its numbers go while the timer list is there
        Frame();
        AssetSource::Install({});
        plat::Log::SetSink(nullptr);
    }
    // The first call instantiates the panel under stage, so it goes when the destructor destroys
    // stage, and sets the time scale once. Each call then clears the panel, hands it the stage
    // again and gives it a BattleModel copied from record, so two replays do not share one model
    // object.
    void Start() {
        if (!view) {
            view = cache.Instantiate(runtime(), "UI/BattlePanel/BattlePanel", stage)->GetComponent<BattlePanel>();
            BattlePanel::SetTimeScale(7);
        }
        view->Clear();
        view->SetRanderQ(stage);
        view->SetBattleModel(std::make_shared<BattleModel>(record));
    }

    plat::TemplateCache cache;
    StaticDataPool tables;
    plat::GameObject* stage = nullptr;
    BattlePanel* view = nullptr;
    // Filled once by the constructor; Start only copies from it.
    BattleModel record;
};
