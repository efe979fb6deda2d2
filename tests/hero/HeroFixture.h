#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "support/PanelSceneTest.h"

class HeroModel;

// The hero screens' scene with hand-made tables (heroes 10001 to 10006 and the main role
// 80000001, a skin of 10001, one piece of each slot kind) and the hero feature registered, with
// the titles the screen shows.
class HeroTest : public testsupport::PanelSceneTest<> {
protected:
    HeroTest();
    ~HeroTest() override;

    // A complete hero object; `extra` overrides or removes (null) keys.
    static nlohmann::json Hero(int index, int templateId, const nlohmann::json& extra = nlohmann::json::object());
    // One server message through the player data's routes and then the bus.
    void Push(const nlohmann::json& msg);
    void PushHeroes(const std::vector<nlohmann::json>& heroes, int rId = 0);
    // pd 1047 with the main line-up only.
    void PushLineUp(const std::vector<int>& slots);
    HeroModel& model();

    // The root object runs the delayed calls each frame.
    void Step(double dt = kFrame) { Frame(dt); }
    void AdvanceTime(double seconds) { Advance(seconds); }

    // The root object's bus, delayed calls and player data.
    EventCenter& events;
    TimeLine& timeLine;
    std::unique_ptr<DataPool>& pool;
};
