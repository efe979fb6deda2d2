#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "PlaneWarFixture.h"

class WeiMianZhanTiaoZhanPanel;
class WeiMianZhanXuanBaPanel;

// The selection of a signed-up player on day 16: ten listed opponents with heroes 30001..,
// the player's teams of heroes 20001.., recorded sounds and box previews.
class PlaneWarSelectionTest : public PlaneWarTest {
protected:
    PlaneWarSelectionTest();
    ~PlaneWarSelectionTest() override;

    // A pd 1134 of day 16 with `count` opponents (roleId "r0".."r9" in board order), then `edit`
    // (its "n" in board order too).
    static nlohmann::json State(const nlohmann::json& edit = nlohmann::json::object(), int count = 10);
    // A pd 1131 whose battles are those listed (1 to 3), won by the attacker.
    static nlohmann::json Record(std::vector<int> battles = {1, 2, 3}, int jifen = 30);
    WeiMianZhanXuanBaPanel* OpenBoard();
    // The board opened inside the window, the challenge opened on the centred opponent.
    WeiMianZhanTiaoZhanPanel* OpenChallenge();
    std::vector<std::string> Sounds() const;
    void ClearSounds();
    // The round popup that the battle view opens at the end of a replay.
    void EndReplay(int round, int winCamp = 1);

    std::vector<std::string> BoxShown() const; // the reward strings the open preview was opened with
    plat::GameObject* sound = nullptr;
};
