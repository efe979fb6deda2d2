#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/PanelSceneTest.h"

class BuZhenVo;
class HeroModel;

// The line-up screens' scene with an open session and a hero table: 80000001 the main role
// (quality 6), 10001..10013 of qualities 1..6 and types 1..3, and the special 81000043.
class BuZhenTest : public testsupport::PanelSceneTest<> {
protected:
    BuZhenTest();
    ~BuZhenTest() override;

    static nlohmann::json Hero(int index, int templateId, const nlohmann::json& extra = nlohmann::json::object());
    void Push(const nlohmann::json& msg);
    void PushHeroes(const std::vector<nlohmann::json>& heroes, int rId = 0);
    // pd 1047 with the main line-up and saved ones ({id, slots}).
    void PushLineUp(const std::vector<int>& slots, const nlohmann::json& arys = nlohmann::json::array());
    BuZhenVo& Vo();
    HeroModel& Heroes();
};
