#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "support/PanelSceneTest.h"

class HeroVo;
class ZhenYingModel;

// The camp war on the shared scene: its model, camp and task rows and owned heroes made by
// hand, the server clock set by hand, and a connected session whose requests tests read.
class CampWarTest : public testsupport::PanelSceneTest<> {
protected:
    static constexpr int64_t kDay = 86400000;
    // The war of most tests starts here (server ms).
    static constexpr int64_t kStart = 1700000000000;

    CampWarTest();
    ~CampWarTest() override;

    ZhenYingModel& model();
    void Now(int64_t ms);
    // A pd 1121 with every required key: a war of camps 0 and 3 from kStart, `day`, then `edit`.
    static nlohmann::json War(int day, const nlohmann::json& edit = nlohmann::json::object());
    HeroVo& Own(int32_t index, int32_t templateId, bool mainRole = false);
    void AddTask(int32_t id, int32_t target, const std::string& reward, const std::string& desc);
    void Click(plat::GameObject* go);
    plat::GameObject* Find(const std::string& path) { return driver.Find(path); }
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
};
