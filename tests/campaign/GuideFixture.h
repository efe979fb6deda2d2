#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class JuQingDialogPanel;
class JuQingGuoGuanView;

// A scene manager that records its floating tips.
class GuideSceneManager : public UIManager {
public:
    PLAT_COMPONENT(GuideSceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    std::vector<std::string> tips;
};

// The stories, tutorial and tips on a hand-driven clock: a real panel manager under UIRoot,
// the shipped templates (or `files` first), small tables filled per test, a connected session.
class GuideFixture : public ::testing::Test, public testsupport::ClientGame {
protected:
    GuideFixture();
    ~GuideFixture() override;

    // Appends rows (CSV lines, header implied) to a table of `tables`.
    template <class Pool>
    static void Rows(std::unique_ptr<Pool>& pool, std::vector<std::string> lines) {
        if (!pool) pool = std::make_unique<Pool>();
        std::vector<std::string_view> views{"header"};
        for (const auto& l : lines) views.emplace_back(l);
        pool->AddData(views);
    }
    void Hero(int templeteId, const std::string& name);
    // A level's boss row.
    const struct StaticGameLevelVo& Level(int id, int chapterId, const std::string& name, const std::string& juqing = "null");

    // The requests of pktId `pktId` sent so far.
    std::vector<nlohmann::json> Sent(int pktId);
    plat::GameObject* Panel(PANEL_ID id) const { return ui->GetPanelById(id); }
    JuQingDialogPanel* Dialog() const;
    JuQingGuoGuanView* PassView() const;
    void Frames(int n);

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    StaticDataPool tables;
    testsupport::UiDriver driver;
    GuideSceneManager* ui = nullptr;
    int guaji = 10;
    int zhuanshen = 0;
};
