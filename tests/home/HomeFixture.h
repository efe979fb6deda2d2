#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "hub/HubReads.h"
#include "support/PanelSceneTest.h"

class JiaYuanModel;
class JieQuModel;

// The home screens on the shared scene: both home models and the street model made, the
// player "我" (role id "r1") with a connected session, a 4 x 3 yard of tiles (one blocked, a
// column more at expansion 1), house, monument and pet rows for levels 1 to 3, a visitor gift
// (decoration 3, one hour) and a fixed server clock.
class HomeTest : public testsupport::PanelSceneTest<> {
protected:
    static constexpr int64_t kNow = 1'700'000'000'000;
    static constexpr int64_t kHour = 3'600'000;

    HomeTest();
    ~HomeTest() override;

    JiaYuanModel& own();
    JiaYuanModel& visited();
    JieQuModel& street();
    void Now(int64_t ms);
    void Click(plat::GameObject* go);
    plat::GameObject* At(const plat::Component* panel, const std::string& path) const;
    std::string Text(const plat::Component* panel, const std::string& path) const;
    bool Active(const plat::Component* panel, const std::string& path) const;

    // A whole pd 1116 of the player's own home (street 1, level 2, two fields, no partners,
    // an empty diary); `edit` replaces keys, a null value removes one.
    static nlohmann::json Home(const nlohmann::json& edit = nlohmann::json::object());
    // The same home of another player, "r2" "邻居".
    static nlohmann::json Other(const nlohmann::json& edit = nlohmann::json::object());
    static nlohmann::json Result(int type, int param1);

    HubReads& hub = HubReads::Get();
};
