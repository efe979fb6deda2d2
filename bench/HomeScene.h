#pragma once
// The home open on the portrait screen after a home message (pd 1116) with 500 placed pieces and
// 200 diary entries, its pet drawn by a shipped sample figure: the scene of the home's redraw
// benchmarks.
#include <string>

#include <nlohmann/json.hpp>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "support/ClientGame.h"
#include "support/HeroRecords.h"
#include "support/PanelSceneTest.h"
#include "support/SceneSteps.h"
#include "support/StartupGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include "BenchRes.h"
#include "home/HomeFeature.h"

// 500 placed pieces and 200 diary entries.
inline std::string HomeMessage() {
    nlohmann::json u = nlohmann::json::array(), x = nlohmann::json::array(), y = nlohmann::json::array(),
                   r = nlohmann::json::array(), diary = nlohmann::json::array();
    for (int i = 0; i < 500; ++i) {
        u.push_back(1 + i % 3);
        x.push_back((i % 2 ? 10000 : 0) + i % 16);
        y.push_back((i % 2 ? 10000 : 0) + i / 16 % 8);
        r.push_back(0);
    }
    const int64_t now = 1'700'000'000'000;
    for (int i = 0; i < 200; ++i) diary.push_back({{"a", 1 + i % 4}, {"b", now - i * 60000}, {"c", i % 4 == 3 ? "访客#3" : "访客"}});
    const nlohmann::json m = {{"pd", 1116}, {"roleId", "1"}, {"roleName", "b"}, {"a", 1}, {"b", 2}, {"c", 0}, {"d", 13}, {"e", 500},
                              {"f", {1, 1, 1, 1}}, {"g", {"", "", "", ""}}, {"h", {0, now, now + 1, 0}}, {"i", 0}, {"j", 1}, {"k", 0},
                              {"l", {{"a", ""}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", "x"}}}, {"m", 1}, {"n", 0}, {"o", 0}, {"p", ""},
                              {"q", "小白"}, {"r", 1}, {"s", 0}, {"t", u}, {"u", u}, {"v", nlohmann::json::array()}, {"w", "晨光"},
                              {"x", diary}, {"y", 7}, {"z", nlohmann::json::array()}, {"A", x}, {"B", y}, {"C", r}};
    return m.dump();
}

struct HomeScene : testsupport::ClientGame {
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    UIManager* ui = nullptr;
    JiaYuanPanel* home = nullptr;
    StaticDataPool tables{testsupport::NoTables()};
    const std::string text = HomeMessage();

    HomeScene() {
        plat::Log::SetSink([](bool, std::string_view) {});
        // The components the home's templates hold: the UI layer's (tab groups) and the hero
        // views' (the monument's figure), as the home's tests register them.
        testsupport::RegisterSceneComponents();
        RegisterHeroFeature(FeaturePhase::Components);
        RegisterHomeFeature(FeaturePhase::Components);
        PanelLoader::SetCache(&cache);
        // The stage loads its pieces and tiles through the core's asset helpers.
        testsupport::InstallTemplatesAsAssets(cache);
        testsupport::ResetLoader(&folders());
        runtime().input().SetScreenSize(720, 1280);
        DataPool& p = *DataPool::instance;
        // The pool was made before the home registered: its routes and factories go in now.
        RunDataPoolRegistrations(p, {{"home", &RegisterHomeFeature}});
        p.jiaYuanModel = p.factories.jiaYuanModel();
        p.fJiaYuanModel = p.factories.fJiaYuanModel();
        // From a string, not the literal in place: gcc 12 takes that assignment, inlined here, for
        // an overlapping copy (-Wrestrict).
        p.roleVo.roleId = std::string("1");
        MakeTables();
        p.SetServerTime(1'700'000'000'000);
        p.AddServerData(text);
        Frame();
        plat::GameObject* root = runtime().Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
        plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
        home = go ? go->GetComponent<JiaYuanPanel>() : nullptr;
        if (home) home->Create(0);
        for (int i = 0; i < 3; ++i) Frame();
    }
    // The rows the screen's redraw reads: a 16 x 8 yard for the pieces, the three kinds of
    // piece, the house at level 13, the monument at level 1 and the pet at level 1, drawn by the
    // shipped sample figure 10001.
    void MakeTables() {
        tables.staticJiaYuanMapPool = std::make_unique<StaticJiaYuanMapPool>();
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 16; ++x) {
                StaticJiaYuanMapVo& t = tables.staticJiaYuanMapPool->datapool.emplace_back();
                t.x = x;
                t.y = y;
            }
        tables.staticJiaYuanZhuangBanPool = std::make_unique<StaticJiaYuanZhuangBanPool>();
        for (int32_t id = 1; id <= 3; ++id) {
            StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
            r.id = id;
            r.width = r.height = 1;
            r.layer = 1;
            r.eft = "null";
        }
        tables.staticJiaYuanZhuWuPool = std::make_unique<StaticJiaYuanZhuWuPool>();
        StaticJiaYuanZhuWuVo& house = tables.staticJiaYuanZhuWuPool->datapool.emplace_back();
        house.level = 13;
        house.heroNum = 3;
        house.nongtianNum = 4;
        house.icon = "zw_13";
        tables.staticJiaYuanFeiQiuPool = std::make_unique<StaticJiaYuanFeiQiuPool>();
        StaticJiaYuanFeiQiuVo& monument = tables.staticJiaYuanFeiQiuPool->datapool.emplace_back();
        monument.level = 1;
        monument.heroNum = 1;
        monument.icon = "fq_1";
        tables.staticJiaYuanChongWuPool = std::make_unique<StaticJiaYuanChongWuPool>();
        StaticJiaYuanChongWuVo& pet = tables.staticJiaYuanChongWuPool->datapool.emplace_back();
        pet.level = 1;
        pet.heroNum = 1;
        pet.icon = 10001;
        testsupport::AddHeroRow(tables, 10001, "宠物").icon = "hero_10001";
    }

    ~HomeScene() override {
        AssetSource::Install({});
        testsupport::ResetLoader(nullptr);
        PanelLoader::SetCache(nullptr);
        plat::Log::SetSink(nullptr);
    }
};
