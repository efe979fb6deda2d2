#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

class BossModel;
class FubenHuoDongModel;
class FubenTeShuModel;
class EndlessScrollView;
class EndlessScrollerBar;

// A scene manager that records tips and confirm dialogs instead of showing the dialogs.
class DailySceneManager : public UIManager {
public:
    PLAT_COMPONENT(DailySceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK,
                            const CallBackFunctionWithObject&, const EventParam&, const std::string&, const std::string&,
                            const std::string&) override {
        confirms.push_back(desc);
        ok = OK;
        okParam = paramOK;
    }
    std::vector<std::string> tips, confirms;
    CallBackFunctionWithObject ok;
    EventParam okParam;
};

// The daily challenges under a real panel manager on the portrait screen: shipped templates,
// hand-made table rows, the idle level and rebirths by hand, a connected session whose requests
// the tests read.
class DailyTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    DailyTest();
    ~DailyTest() override;

    // A server message through the player-data root (routes, then the bus), one frame later.
    void Receive(const nlohmann::json& msg);
    void Push1079(int week, std::function<void(nlohmann::json&)> edit = {});
    void Push1088(std::function<void(nlohmann::json&)> edit = {});
    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Frame();
        Frame(); // the rows made by the first redraw start
        return go ? go->GetComponent<P>() : nullptr;
    }
    // Requests of one pktId sent since the last clear.
    std::vector<nlohmann::json> Sent(int pktId) const;
    void Click(plat::GameObject* go);
    template <class Bar>
    Bar* Row(EndlessScrollView* list, int i) {
        return list ? dynamic_cast<Bar*>(list->GetBar(i)) : nullptr;
    }
    std::vector<int> OpenIds() const;
    void Now(int64_t ms);

    void AddFuBen(int type, int level, const std::string& drop = "1|0|100");
    void AddTeShu(int type, int level, const std::string& drop = "1|0|100", std::vector<int32_t> heroes = {});
    void AddBoss(bool event, int templateId, int level, int64_t hp, const std::string& rewardLow = "1|0|5000#5|101|2");
    void AddHero(int templateId, const std::string& name);

    FubenHuoDongModel& daily();
    FubenTeShuModel& special();

    int idle = 0;
    int rebirth = 0;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DailySceneManager* ui = nullptr;
    // The buy dialog's most attempts and its answer.
    int buyMax = -1;
    std::function<void(int)> buy;
    std::vector<std::pair<int, int>> ranks; // (rank id, rank type) asked for
};
