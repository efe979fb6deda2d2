#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "support/PanelSceneTest.h"
#include "ui/panels/UIManager.h"

// A scene manager as the scenes make them: listens for the result message and shows (and
// records) tips.
class TestSceneManager : public testsupport::SceneRecorder<UIManager> {
public:
    PLAT_COMPONENT(TestSceneManager)
    TestSceneManager() {
        showTips = true;
        answerConfirms = false;
    }
    void StartUIManager() override {
        UIManager::StartUIManager();
        AddSuccessTipListener();
    }
};

// The UI layer on the shared scene without the root object: the bus and the delayed calls
// are the scene's bare ones (stepped every frame), on the 1280x720 screen the layer's tests
// were laid out for.
class UiTest : public testsupport::PanelSceneTest<TestSceneManager> {
protected:
    UiTest();

    // A panel template at the id's table path: a root draw panel at depth 0 (plus `extraDepths`),
    // a full-screen close background "Bg" when `closeBg`, a window with a scale tween when `tween`.
    void AddPanel(int id, bool tween = true, bool closeBg = true, const std::vector<int>& extraDepths = {});
    std::string PathOf(int id) const;
    int RootDepth(plat::GameObject* go) const;

    EventCenter& events;
    TimeLine& timeLine;
};
