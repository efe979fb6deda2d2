#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/device/Folders.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class HeroModel;

// The scene's panel manager, keeping the tips it is asked to show.
class HeroTestUi : public UIManager {
public:
    PLAT_COMPONENT(HeroTestUi)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    std::vector<std::string> tips;
};

// A headless scene with the panel manager, the bus and delayed calls on a hand-driven clock,
// hand-made tables (heroes 10001 to 10006 and the main role 80000001, a skin of 10001, one
// piece of each slot kind), the hero feature registered and the player data made.
class HeroTest : public ::testing::Test, public testsupport::TestGame {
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

    void Step(double dt = kFrame);
    void AdvanceTime(double seconds);

    plat::Folders folders;
    EventCenter events;
    TimeLine timeLine;
    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    testsupport::LogCapture log;
    plat::GameObject* root = nullptr;
    HeroTestUi* ui = nullptr;
    std::unique_ptr<DataPool> pool;
};
