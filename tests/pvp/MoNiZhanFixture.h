#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "support/PanelSceneTest.h"

class MoNiZhanModel;
class MoNiZhanPanel;

// The shared scene with the simulated battle and the battle view registered, six enemy rows
// (40001-40006 over heroes 10001-10006, the first awakened), the reward table, a role with 500
// diamonds, sounds recorded and the other features' panels stubbed.
class MoNiZhanTest : public testsupport::PanelSceneTest<> {
protected:
    MoNiZhanTest();
    ~MoNiZhanTest() override;

    MoNiZhanModel& model();
    // A pd 1126: camps 40001-40003 and 40004-40006, three records (won 100, lost 150 insured,
    // won 50), no support and no insurance, week 2, then `edit`.
    static nlohmann::json State(const nlohmann::json& edit = nlohmann::json::object());
    // A finished battle record (pd 1011) of this battle type.
    static nlohmann::json Record(int battleType = 16, int param = 1, int winCamp = 1);
    // The screen opened on `state`, its opening requests forgotten.
    MoNiZhanPanel* OpenScreen(const nlohmann::json& state = State());
    void Click(plat::GameObject* go);
    // Requests 296 since the last clear, as {operate, camp, num}; clears them.
    std::vector<std::vector<int>> MoNiSent();
    std::vector<std::string> Sounds() const;
    void ClearSounds();
    // The text of the last confirm dialog, answered OK.
    std::string ConfirmOk();

    plat::GameObject* sound = nullptr;
};
