#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "ShopFixture.h"

class Active7Model;
class Active15Model;
class LaoQuVo;
class PayModel;

// The goal events and sign-ins on the shop scene: a 7-day table (two goals a day and a points
// box a day, 7 days), a 15-day table (one goal a day, 15 days, day 3's of type 28 and day 4's of type 19, two boxes), a challenge table of
// seven days, the detail panels stubbed, and what the previews asked recorded.
class GoalsTest : public ShopTest {
protected:
    // 2023-11-14 00:00 in UTC+8.
    static constexpr int64_t kStart = 1699891200000;
    static constexpr int64_t kDay = 86400000;

    GoalsTest();
    ~GoalsTest() override;

    Active7Model& a7();
    Active15Model& a15();
    LaoQuVo& laoqu();
    PayModel& pay();

    void Add7(int id, int type, int target, const std::string& reward, int day);
    // A 7-day goal put before the table's last row, which names the event's last day.
    void Insert7(int id, int type, int target, const std::string& reward, int day);
    void Add15(int id, int type, int target, const std::string& reward, int day);
    static nlohmann::json Goal(int id, int num, bool claimed = false, int param = 0);
    // pd 1083 starting at `start`, ending 7 days later.
    static nlohmann::json State7(const std::vector<nlohmann::json>& goals, int64_t start = kStart);
    static nlohmann::json State15(const std::vector<nlohmann::json>& goals, int nowDay, int64_t start = kStart);
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
    static bool Pressable(plat::GameObject* go);

    // What the previews asked of the detail panels: "item ID keep|hide", "equip ID", "detail PANEL DROP".
    std::vector<std::string> previews;
};
