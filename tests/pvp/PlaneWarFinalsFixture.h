#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "PlaneWarFixture.h"

class WeiMianZhanJueZhanBar;
class WeiMianZhanJueZhanPanel;

// The finals of a signed-up player on 2024-03-21 at 14:00 UTC+8: evening 1 (bouts 32..27) is
// over, the bets of evening 2 (26..21, from 20:00) are open. Every bout has a bet row:
// odd bouts in diamonds, even ones in blood essence, stakes 10, 20 and 50.
class PlaneWarFinalsTest : public PlaneWarTest {
protected:
    PlaneWarFinalsTest();

    static int64_t Evening2() { return Beijing(2024, 3, 21, 20); }
    // A pd 1133 of these bouts (operate 1 replaces the list, 2 merges).
    static nlohmann::json Bouts(const std::vector<nlohmann::json>& list, int operate = 1);
    static nlohmann::json Decided(int32_t rank, const std::string& winner = "a");
    // A hall-of-fame player of pd 1135.
    static nlohmann::json Finalist(const std::string& id, const std::string& name, int32_t serverId = 0);
    // A pd 1135 of `season` with one entry per bout number, TianQi "t<rank>", FeiLun "f<rank>".
    static nlohmann::json Record(int32_t season, const std::vector<int32_t>& ranks);
    WeiMianZhanJueZhanPanel* OpenBoard(bool thisSeason = true);
    static std::vector<int32_t> Rows(WeiMianZhanJueZhanPanel* board);
    static WeiMianZhanJueZhanBar* Bar(WeiMianZhanJueZhanPanel* board, int32_t rank);
    // Bout numbers of the result requests (301 operate 4) since the last clear.
    std::vector<int32_t> Polls() const;
};
