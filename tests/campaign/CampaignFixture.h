#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class DataPool;
class FubenModel;
class GameLevelPanel;
class GameLevelMap;

// The campaign on the shared scene: the battle and campaign features registered before the
// root object makes its player data, real confirm dialogs, small level, hero, price and rebirth
// tables, the campaign line-up of heroes 1, 2 and 3, and a named role (the map walks only for
// a named role); the session is open.
class CampaignFixture : public testsupport::PanelSceneTest<> {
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
    // The same idle fight of six a side (heroes 10001 to 10003 in turn).
    static nlohmann::json SixASide();
    // The campaign screen from its template, started.
    GameLevelPanel* OpenScreen();
    GameLevelMap* Map();
    // Frames of 1/60 s until the map has arrived (at most `seconds`).
    bool WalkToArrival(double seconds = 10);
    std::vector<nlohmann::json> Sent(int pktId, int operate = -1);
    void Stub(const std::string& path, const std::string& component = "BasePanel");
    void AddLevel(const std::string& line);
};
