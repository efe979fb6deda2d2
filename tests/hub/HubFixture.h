#pragma once
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "hub/HubReads.h"
#include "hub/MainSceneManager.h"
#include "platform/runtime/Object.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/PanelSceneTest.h"

class DataPool;
class MainDownPanel;
class MainPanel;
class RoleResPanel;

// The main scene's manager, recording what the screens ask of it.
class RecordingMainSceneManager : public testsupport::SceneRecorder<MainSceneManager> {
public:
    PLAT_COMPONENT(RecordingMainSceneManager)
};

// The main scene on the hand-driven clock, on the shared scene: the hub registered before the
// root object makes its player data (as the host does), the hub's facts owned by the test, the
// red-dot flags and tutorial tips cleared, and the manager on a UI root with its anchors, made
// when the test starts the scene.
class HubTest : public testsupport::PanelSceneTest<RecordingMainSceneManager> {
protected:
    HubTest();
    ~HubTest() override;

    // Builds the scene: the bottom bar at once, the main screen on the next frame.
    void StartScene();
    // Ends the scene (a logout), so that StartScene can build it again.
    void EndScene();
    // Raises a server message's event as the pool does after its route.
    void Raise(int pd, nlohmann::json msg = nlohmann::json::object());

    MainPanel* main() const;
    MainDownPanel* bar() const;
    RoleResPanel* res() const;
    plat::GameObject* Find(const std::string& pathFromMain) const;
    DataPool& pool() const;

    HubReads& hub = HubReads::Get();
    plat::ObjRef rootRef; // a scene change (a logout) may already have destroyed the root
};
