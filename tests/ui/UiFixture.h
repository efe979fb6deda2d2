#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/templates/TemplateCache.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

// A scene manager as the scenes make them: listens for the result message and records tips.
class TestSceneManager : public UIManager {
public:
    PLAT_COMPONENT(TestSceneManager)
    void StartUIManager() override {
        UIManager::StartUIManager();
        AddSuccessTipListener();
    }
    void CreateTipsPanel(const std::string& desc) override {
        tips.push_back(desc);
        UIManager::CreateTipsPanel(desc);
    }
    std::vector<std::string> tips;
};

// A UI scene on a hand-driven clock: a root with the manager and its centre, the delayed-call
// service stepped every frame, and templates from `files` before the shipped res/ folder.
class UiTest : public ::testing::Test, public testsupport::TestGame {
protected:
    UiTest();
    ~UiTest() override;

    void Step(double dt = kFrame);
    void AdvanceTime(double seconds);

    // A panel template at the id's table path: a root draw panel at depth 0 (plus `extraDepths`),
    // a full-screen close background "Bg" when `closeBg`, a window with a scale tween when `tween`.
    void AddPanel(int id, bool tween = true, bool closeBg = true, const std::vector<int>& extraDepths = {});
    std::string PathOf(int id) const;
    int RootDepth(plat::GameObject* go) const;
    // Ids of the open panels, in order of opening.
    std::vector<int> OpenIds() const;

    EventCenter events;
    TimeLine timeLine;
    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    plat::GameObject* root = nullptr;
    plat::GameObject* center = nullptr;
    TestSceneManager* ui = nullptr;
};
