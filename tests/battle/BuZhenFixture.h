#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class BuZhenVo;
class HeroModel;

// The scene manager of the line-up tests: records every tip.
class BuZhenSceneManager : public UIManager {
public:
    PLAT_COMPONENT(BuZhenSceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    std::vector<std::string> tips;
};

// The line-up feature registers before the root object makes the player data.
struct BuZhenRegistered {
    BuZhenRegistered();
};

// The root object with the session fake (open), a real panel manager, the shipped templates
// and a hero table: 80000001 the main role (quality 6), 10001..10013 of qualities 1..6 and
// types 1..3, and the special 81000043.
class BuZhenTest : public BuZhenRegistered, public ::testing::Test, public testsupport::ClientGame {
protected:
    BuZhenTest();
    ~BuZhenTest() override;

    static nlohmann::json Hero(int index, int templateId, const nlohmann::json& extra = nlohmann::json::object());
    void Push(const nlohmann::json& msg);
    void PushHeroes(const std::vector<nlohmann::json>& heroes, int rId = 0);
    // pd 1047 with the main line-up and saved ones ({id, slots}).
    void PushLineUp(const std::vector<int>& slots, const nlohmann::json& arys = nlohmann::json::array());
    std::vector<nlohmann::json> Sent(int pktId);
    BuZhenVo& Vo();
    HeroModel& Heroes();
    std::string LastTip() const { return ui->tips.empty() ? std::string() : ui->tips.back(); }

    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    StaticDataPool tables;
    testsupport::UiDriver driver;
    BuZhenSceneManager* ui = nullptr;
};
