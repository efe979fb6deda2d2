#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CallBack.h"
#include "hub/MainHubData.h"
#include "hub/MainSceneManager.h"
#include "platform/runtime/Object.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"

class DataPool;
class MainDownPanel;
class MainPanel;
class RoleResPanel;

// The main scene's manager, recording what the screens ask of it: every panel id asked for and
// closed, every tip, and the confirm dialogs (answered by the test).
class RecordingSceneManager : public MainSceneManager {
public:
    PLAT_COMPONENT(RecordingSceneManager)
    struct Confirm {
        std::string text;
        CallBackFunctionWithObject ok, cancel;
    };
    plat::GameObject* Create(PANEL_ID id, int layer = kDefaultLayer) override {
        asked.push_back(int(id));
        return MainSceneManager::Create(id, layer);
    }
    void Destroy(PANEL_ID id) override {
        closed.push_back(int(id));
        MainSceneManager::Destroy(id);
    }
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    // The dialog stays "open" until one of its answers is called, or the test drops it.
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam&,
                            const CallBackFunctionWithObject& Cancel, const EventParam&, const std::string&,
                            const std::string&, const std::string&) override {
        const auto answer = [this](CallBackFunctionWithObject cb) {
            return CallBackFunctionWithObject::Keyed(this, ++answers, [this, cb](const EventParam& v) {
                confirmOpen = false;
                cb(v);
            });
        };
        confirmOpen = true;
        confirms.push_back({desc, answer(OK), answer(Cancel)});
    }
    bool HasConfirmPanel() override { return confirmOpen; }
    bool confirmOpen = false;
    std::uintptr_t answers = 0;
    bool Asked(int id) const { return std::find(asked.begin(), asked.end(), id) != asked.end(); }
    std::vector<int> asked, closed;
    std::vector<std::string> tips;
    std::vector<Confirm> confirms;
};

// The hub registers before the root object makes its player data, as the host does.
struct HubRegistration {
    HubRegistration();
};

// The main scene on the hand-driven clock: the root object with its session fake, the real
// templates of res/ (a test may add or replace files), the hub's facts owned by the test, the
// red-dot flags and tutorial tips cleared, and the manager on a UI root with its anchors.
class HubTest : public ::testing::Test, protected HubRegistration, public testsupport::ClientGame {
protected:
    HubTest();
    ~HubTest() override;

    // Builds the scene: the bottom bar at once, the main screen on the next frame.
    void StartScene();
    // Ends the scene (a logout), so that StartScene can build it again.
    void EndScene();
    void Step(double dt = kFrame);
    void AdvanceTime(double seconds);
    // A bare panel template at the id's table path, so that it can open.
    void StubPanel(int id);
    // Raises a server message's event as the pool does after its route.
    void Raise(int pd, nlohmann::json msg = nlohmann::json::object());

    MainPanel* main() const;
    MainDownPanel* bar() const;
    RoleResPanel* res() const;
    plat::GameObject* Find(const std::string& pathFromMain) const;
    DataPool& pool() const;

    MainHubData hub;
    MainHubData* previousHub = MainHubData::current;
    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    plat::GameObject* root = nullptr;
    plat::ObjRef rootRef; // a scene change (a logout) may already have destroyed the root
    RecordingSceneManager* ui = nullptr;
};
