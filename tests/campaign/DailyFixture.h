#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "support/PanelSceneTest.h"
#include "ui/lists/EndlessScrollView.h"

class BossModel;
class FubenHuoDongModel;
class FubenTeShuModel;
class EndlessScrollView;
class EndlessScrollerBar;

// The daily challenges on the shared scene: the campaign's dungeons registered, confirm
// dialogs answered by the test, panels opened with two frames (the rows made by the first
// redraw start), hand-made table rows, the idle level and rebirths by hand, a connected session
// whose requests the tests read.
class DailyTest : public testsupport::PanelSceneTest<> {
protected:
    DailyTest();
    ~DailyTest() override;

    void Push1079(int week, std::function<void(nlohmann::json&)> edit = {});
    void Push1088(std::function<void(nlohmann::json&)> edit = {});
    void Click(plat::GameObject* go);
    template <class Bar>
    Bar* Row(EndlessScrollView* list, int i) {
        return list ? dynamic_cast<Bar*>(list->GetBar(i)) : nullptr;
    }
    void Now(int64_t ms);

    void AddFuBen(int type, int level, const std::string& drop = "1|0|100");
    void AddTeShu(int type, int level, const std::string& drop = "1|0|100", std::vector<int32_t> heroes = {});
    void AddBoss(bool event, int templateId, int level, int64_t hp, const std::string& rewardLow = "1|0|5000#5|101|2");
    void AddHero(int templateId, const std::string& name);

    FubenHuoDongModel& daily();
    FubenTeShuModel& special();

    int idle = 0;
    int rebirth = 0;
    // The buy dialog's most attempts and its answer.
    int buyMax = -1;
    std::function<void(int)> buy;
    std::vector<std::pair<int, int>> ranks; // (rank id, rank type) asked for
};
