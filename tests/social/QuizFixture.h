#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "support/PanelSceneTest.h"

class DaTiModel;
struct StaticDaTiVo;

// A scene manager that, as the scenes' own, answers the result message (pd 1004).
class QuizSceneManager : public testsupport::SceneRecorder<UIManager> {
public:
    PLAT_COMPONENT(QuizSceneManager)
    void StartUIManager() override {
        UIManager::StartUIManager();
        AddSuccessTipListener();
    }
};

// The quiz on the shared scene: its models, the settings row (prices gold 100, endless coins
// 50, arena coins 20, bond 10, herbs 5; 5 free attempts, 10 exchanges; boxes at 3, 6, 9, 12,
// 15 points), a window of 2023-06-01 to 06-08 (UTC+8) with the clock on 06-02, a connected
// session.
class QuizTest : public testsupport::PanelSceneTest<QuizSceneManager> {
protected:
    static constexpr int64_t kStart = 1685548800000, kEnd = 1686153600000, kNow = kStart + 86400000;

    QuizTest();
    ~QuizTest() override;

    DaTiModel& model();
    StaticDaTiVo& settings();
    // A pd 1094 inside the window with 5 attempts and no question open; `extra` overrides keys.
    static nlohmann::json State(const nlohmann::json& extra = nlohmann::json::object());
    void Click(plat::GameObject* go);
};
