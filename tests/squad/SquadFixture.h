#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "hub/HubReads.h"
#include "support/PanelSceneTest.h"

class ZuDuiModel;

// The squad screens on the shared scene: the squad model made, boss rows for maps 1 to 64 on
// four boss heroes, the player "我" (role id "r1") at campaign progress 200 and a connected session.
class SquadTest : public testsupport::PanelSceneTest<> {
protected:
    SquadTest();
    ~SquadTest() override;

    ZuDuiModel& model();
    void Now(int64_t ms);
    void Click(plat::GameObject* go);
    // The panel's object at a path below its root.
    plat::GameObject* At(const plat::Component* panel, const std::string& path) const;
    std::string Text(const plat::Component* panel, const std::string& path) const;
    bool Active(const plat::Component* panel, const std::string& path) const;

    // A pd 1068 of squad 12 "龙族" led by r1 with members r1 "我", r2 "乙" (a manager) and r3
    // "丙", one applicant r4 "丁"; `edit` replaces keys.
    static nlohmann::json Squad(const nlohmann::json& edit = nlohmann::json::object());
    static nlohmann::json Role(const std::string& id, const std::string& name);
    // A pd 1067 on map `mapId` with no tasks.
    static nlohmann::json Adventure(int32_t mapId, const nlohmann::json& edit = nlohmann::json::object());

    // The chat requests sent, in order.
    struct Chat {
        int32_t chanel;
        std::string msg, target;
    };
    std::vector<Chat> chats() const;
    struct Trade {
        std::string type, coin;
        int64_t amount, balance;
    };
    std::vector<Trade> trades;
    HubReads& hub = HubReads::Get();
};
