#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "platform/templates/TemplateCache.h"
#include "support/ArgsStubPanel.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/FakeSession.h"
#include "support/LogCapture.h"
#include "support/RecordingSceneManager.h"
#include "support/SceneSteps.h"
#include "support/StartupGame.h"
#include "support/UiDriver.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"

namespace testsupport {

// What a feature test's scene is made of, beyond the screens the feature brings.
struct Scene {
    // The feature's registration, run once per process before the root object makes its
    // player data (so the data takes the feature's routes and models).
    void (*registerFeature)() = nullptr;
    // Frames `Open` runs after asking for a panel (its start step, the rows it adds).
    int openFrames = 1;
    // The core's asset helpers load templates through the test's template cache.
    bool templatesAsAssets = false;
    // The client's root object with its bus, delayed calls, player data and session fake;
    // false: a bare event bus and delayed-call service of the fixture's own, stepped each frame,
    // for the tests of the layers below the root object (the UI layer's, the hero views').
    bool rootObject = true;
    int screenWidth = 720, screenHeight = 1280;
    // The UI root with its centre and the recording manager, made at once; false leaves the
    // scene to the test (a main scene with anchors of its own).
    bool sceneRoot = true;
};

// Runs the components' and the feature's registrations before the root object exists.
struct SceneRegistration {
    explicit SceneRegistration(void (*registerFeature)());
};

// Requests of the session with this pktId, parsed, in order.
std::vector<nlohmann::json> RequestsWith(const FakeSession& session, int pktId);
// Ids of the manager's open panels, in order of opening.
std::vector<int> OpenPanelIds(const UIManager& ui);
// The click of one object through its listener (no frame runs).
void ClickListener(plat::GameObject* go);
// The core's asset helpers load templates through `cache` (until AssetSource::Install({})).
void InstallTemplatesAsAssets(plat::TemplateCache& cache);

// The one scene the feature tests stand on: the client's root object (event bus, delayed
// calls, an empty player-data pool, the session fake) on the hand-driven clock, the phone's
// 720x1280 portrait screen with a camera, the shipped templates with per-test overrides in
// `files`, the asset loader on the temp data folder, empty tables, a recording scene manager
// (`Manager`) under UIRoot/Center with `UIManager::hooks` reset, and the UI driver. A feature's
// fixture adds its own tables, models and sample rows on top.
template <class Manager = RecordingSceneManager>
class PanelSceneTest : public ::testing::Test, private SceneRegistration, public ClientGame {
public:
    explicit PanelSceneTest(const Scene& scene = {})
        : SceneRegistration(scene.registerFeature), ClientGame(scene.rootObject ? Net::Fake : Net::None), scene_(scene),
          cache(FilesThenRes(files)), driver(runtime(), [this] { Step(); }) {
        PanelLoader::SetCache(&cache);
        ResetLoader(&folders()); // list rows load through the asset loader
        if (scene_.templatesAsAssets) InstallTemplatesAsAssets(cache);
        UIManager::hooks = {};
        PortraitScreen(runtime(), scene_.screenWidth, scene_.screenHeight);
        if (!scene_.rootObject) {
            bus.emplace();
            delayedCalls.emplace();
        }
        if (scene_.sceneRoot) {
            root = runtime().Create("UIRoot");
            center = runtime().Create("Center", root);
            ui = root->AddComponent<Manager>();
            ui->center = center;
        }
    }
    ~PanelSceneTest() override {
        if (scene_.templatesAsAssets) AssetSource::Install({});
        PanelLoader::SetCache(nullptr);
        ResetLoader(nullptr);
        UIManager::hooks = {};
        ArgsStubPanel::onArgs = {};
    }

    // One frame of the scene, then the bare delayed calls (the root object runs its own).
    void Step(double dt = kFrame) {
        Frame(dt);
        if (delayedCalls) delayedCalls->Update();
    }
    // Steps of kFrame until `seconds` have passed (the last one shortened).
    void AdvanceTime(double seconds) {
        while (seconds > 1e-9) {
            const double dt = seconds < kFrame ? seconds : kFrame;
            Step(dt);
            seconds -= dt;
        }
    }

    // The session open, with the requests it sent on opening forgotten.
    void ConnectSession(double dt = kFrame) {
        Connect();
        session().AcceptOpen();
        Frame(dt);
        session().ClearRequests();
    }
    // The scene's root destroyed while the fixture's fakes and tables still exist.
    void EndSceneRoot() {
        if (ui) runtime().Destroy(ui->gameObject());
        Frame(0.0);
    }

    // None when the panel did not open, or closed itself within its opening frames.
    template <class P>
    P* Open(PANEL_ID id) {
        const plat::ObjRef opened(ui->Create(id));
        for (int i = 0; i < scene_.openFrames; ++i) Frame();
        auto* go = static_cast<plat::GameObject*>(opened.Get());
        return go ? go->GetComponent<P>() : nullptr;
    }
    bool IsOpen(PANEL_ID id) const { return ui->GetPanelById(id) != nullptr; }
    // Ids of the open panels, in order of opening.
    std::vector<int> OpenIds() const { return OpenPanelIds(*ui); }
    std::string LastTip() const { return ui->tips.empty() ? std::string() : ui->tips.back(); }
    // A bare panel template at the id's table path (a panel of another feature).
    void StubPanel(int id, bool tween = true) {
        files[std::string(PanelTemplateTable::TablePath(id))] = StubPanelTemplate(id, tween);
    }
    // The same, keeping the records it is opened with (ArgsStubPanel).
    void ArgsStub(int id, bool tween = true) {
        files[std::string(PanelTemplateTable::TablePath(id))] = ArgsStubPanelTemplate(id, tween);
    }
    // The last record the open stub of `id` was opened with, when it is a T; none otherwise.
    template <class T>
    const T* StubArgs(PANEL_ID id) const {
        const ArgsStubPanel* stub = OpenStub(id);
        return stub ? stub->Last<T>() : nullptr;
    }
    // Every record the open stub of `id` was opened with, in order (each a T).
    template <class T>
    std::vector<T> StubRecords(PANEL_ID id) const {
        std::vector<T> out;
        if (const ArgsStubPanel* stub = OpenStub(id))
            for (const PanelArgs& a : stub->records)
                if (const T* r = a.As<T>("ArgsStubPanel")) out.push_back(*r);
        return out;
    }
    const ArgsStubPanel* OpenStub(PANEL_ID id) const {
        plat::GameObject* go = ui->GetPanelById(id);
        return go ? go->GetComponent<ArgsStubPanel>() : nullptr;
    }

    // A server message through the player-data root (routes, then the bus), then one frame.
    void Receive(const std::string& text) {
        game().dataPool->AddServerData(text);
        Frame();
    }
    void Receive(const char* text) { Receive(std::string(text)); }
    void Receive(const nlohmann::json& msg) { Receive(msg.dump()); }
    // Requests sent with this pktId since the last clear, parsed, in order.
    std::vector<nlohmann::json> Sent(int pktId) const { return RequestsWith(session(), pktId); }

    Scene scene_;
    std::optional<EventCenter> bus;        // without the root object only
    std::optional<TimeLine> delayedCalls;  // without the root object only
    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    UiDriver driver;
    StaticDataPool tables{NoTables()};
    LogCapture log;
    plat::GameObject* root = nullptr;
    plat::GameObject* center = nullptr;
    Manager* ui = nullptr;
};

} // namespace testsupport
