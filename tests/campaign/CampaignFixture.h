#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class DataPool;
class FubenModel;
class GameLevelPanel;
class GameLevelMap;

// A scene manager that records its tips.
class CampaignSceneManager : public UIManager {
public:
    PLAT_COMPONENT(CampaignSceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    std::vector<std::string> tips;
};

// The registrations the player-data root reads when it is made, so they run before it.
struct CampaignRegistered {
    CampaignRegistered();
};

// The campaign on a hand-driven clock: the root object with an open session fake, a real panel
// manager over the shipped templates, small level, hero, price and rebirth tables, the campaign
// line-up of heroes 1, 2 and 3, and a named role (the map walks only for a named role).
class CampaignFixture : public CampaignRegistered, public ::testing::Test, public testsupport::ClientGame {
protected:
    CampaignFixture();
    ~CampaignFixture() override;

    DataPool& pool();
    FubenModel& fuben();
    // A server message through the player-data root (route and event).
    void Push(const nlohmann::json& msg);
    void PushFuben(int level, int attackTime = 0, int saodang = 0, int64_t last = -1);
    void PushLineUp(const std::vector<int>& slots);
    // A campaign record of no rounds: its replay ends as soon as it starts.
    static nlohmann::json Record(int type, int operate, int win = 1);
    // The campaign screen from its template, started.
    GameLevelPanel* OpenScreen();
    GameLevelMap* Map();
    // Frames of 1/60 s until the map has arrived (at most `seconds`).
    bool WalkToArrival(double seconds = 10);
    std::vector<nlohmann::json> Sent(int pktId, int operate = -1);
    std::string LastTip() const { return ui->tips.empty() ? std::string() : ui->tips.back(); }
    bool IsOpen(PANEL_ID id) const { return ui->GetPanelById(id) != nullptr; }
    void Stub(const std::string& path, const std::string& component = "BasePanel");
    void AddLevel(const std::string& line);

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    StaticDataPool tables;
    testsupport::UiDriver driver;
    CampaignSceneManager* ui = nullptr;
    plat::GameObject* center = nullptr;
    testsupport::LogCapture log;
};
