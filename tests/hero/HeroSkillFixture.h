#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "HeroTabFixture.h"
#include "hero/model/HeroLineUps.h"

struct StaticShenQiTaskVo;
struct StaticZhuanSheng6Vo;

// A line-up source of the tests: the main-line heroes in slot order.
class FakeLineUps : public HeroLineUps {
public:
    std::vector<int32_t> main;
    int GetHeroPos(int32_t, int) const override { return -1; }
    std::vector<int32_t> GetZhenRong(int) const override { return main; }
    std::vector<int32_t> GetIndexZhenRong(int) const override { return main; }
    std::vector<int32_t> GetZhuXianHeros() const override { return main; }
    int nowFuBenIndex() const override { return 0; }
};

// The hero tab fixture plus what the skill screens read: the specialisation model and its
// route, specialisation and task rows, the talent discount, a line-up and the confirm dialog.
class HeroSkillTest : public HeroTabTest {
protected:
    HeroSkillTest();
    ~HeroSkillTest() override;

    StaticZhuanSheng6Vo& AddZhuanSheng6(int heroId, int costId, long long costJiBan, float add);
    StaticShenQiTaskVo& AddTask(int id, int target, int type = 1);
    // A server message through the router and the bus, as the session delivers it.
    void Push(const nlohmann::json& msg);
    // Clicks OK of the open confirm dialog; false without one.
    bool ConfirmOk();
    std::vector<nlohmann::json> Skill14() { return Sent(14); }
    static nlohmann::json Body(const nlohmann::json& r, std::initializer_list<const char*> keys);

    int discount = 0;
    FakeLineUps lineUps;
};
