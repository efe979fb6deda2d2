#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"
#include "support/PanelSceneTest.h"

class JjcModel;
class PVPPanel;
struct StaticJjcVo;

// The shared scene with the arena (and the shop layer it reads) registered, tier rows and
// hero rows by hand, a role record with points and challenges, sounds recorded, the reward
// preview and the line-up editor recorded through the host's slots, and a connected session.
class ArenaTest : public testsupport::PanelSceneTest<> {
protected:
    ArenaTest();
    ~ArenaTest() override;

    JjcModel& arena();
    RoleVo& role();
    // A tier row: points range, level, name, daily box and season rewards.
    StaticJjcVo& AddTier(int32_t start, int32_t end, int32_t level, const std::string& name,
                         const std::string& rc = "3|0|50", const std::string& sj = "3|0|500");
    // A pd 1012 of three opponents (the second beaten, the third reincarnated twice), then `edit`.
    static nlohmann::json Arena(const nlohmann::json& edit = nlohmann::json::object());
    static nlohmann::json Opponent(const std::string& id, int32_t jifen, const nlohmann::json& heroIds = {11, 12});
    // A whole role record (pd 1001) of the fixture's player, then `edit`.
    static nlohmann::json Role(const nlohmann::json& edit = nlohmann::json::object());
    // The arena screen opened and answered with `msg`.
    PVPPanel* OpenArena(const nlohmann::json& msg = Arena());
    void Click(plat::GameObject* go);
    // Requests of the arena since the last clear, as {roleId, operate}.
    std::vector<std::pair<std::string, int>> ArenaSent();
    // Names of the sounds played since the fixture began.
    std::vector<std::string> Sounds() const;

    // Sound sources keep the backend they played on until the runtime is gone: it lives on.
    static plat::NullAudioBackend& Audio();
    plat::GameObject* sound = nullptr;
    // What the open screens of other features were opened with: the preview's reward strings,
    // the editor's line-up systems, the rankings the ranking screen showed.
    std::vector<std::string> BoxShown() const;
    std::vector<int> BuZhenStarted() const;
    std::vector<int> RanksShown() const;
};
