/*
 * Provides the common ground for picture tests: a runtime with a UIRoot, a UIManager and a Center
 * object, fed from the res folder. A derived fixture adds its data in its own constructor, puts
 * objects under Center, moves time with Step or Run and finishes with Shot. The loaders it
 * installs are static, so one such scene should live at a time.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/device/Folders.h"
#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UiDriver.h"
#include "startup/config/StaticDataPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

// A portrait UI scene on the shipped res/ templates, drawn off screen: `Shot` keeps a picture
// (with SCREEN_SHOTS=DIR) and checks that every drawn thing stays on the screen.
class PictureScene : public ::testing::Test, public testsupport::TestGame {
protected:
    // The caches and loaders go in before the root objects are made, so whatever the UI loads
    // later finds them.
    PictureScene()
        : folders(std::filesystem::path(CLIENT_SOURCE_DIR) / "res", dataDir()),
          cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
          driver(runtime(), [this] { Step(); }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        testsupport::ResetLoader(&folders);
        PanelLoader::SetCache(&cache);
        UIManager::hooks = {};
        const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res";
        AssetSource::Install({[res](const std::string& path) { return plat::BuiltinResources(res).Load(path); }, {}});
        runtime().input().SetScreenSize(plat::OffscreenCanvas::kWidth, plat::OffscreenCanvas::kHeight);
        driver.EnsureCamera();
        plat::GameObject* root = runtime().Create("UIRoot");
        root->AddComponent<plat::UIPanel>();
        ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
    }
    // Takes the static loaders off the members they point to, as folders and cache are destroyed
    // right after this body.
    ~PictureScene() override {
        PanelLoader::SetCache(nullptr);
        AssetSource::Install({});
        testsupport::ResetLoader(nullptr);
    }
    void Step() {
        Frame();
        timeLine.Update();
    }
    // Rounds up to whole frames: with a frame of 0.05, 0.12 seconds would take three steps, at 0,
    // 0.05 and 0.1. Zero or less runs none.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Step();
    }
    // A failed assertion here returns from Shot only, so the calling test carries on. The bounds
    // are checked whether or not a picture is saved.
    void Shot(const std::string& name) {
        ASSERT_TRUE(canvas.ready()) << "no font for the off-screen canvas";
        canvas.Draw(runtime());
        if (const char* dir = std::getenv("SCREEN_SHOTS"))
            canvas.SavePng((std::filesystem::path(dir) / (name + ".png")).string());
        for (const plat::DrawnItem& item : canvas.drawn()) {
            const plat::Rect& r = item.screen;
            // One pixel of slack on each side: an x of -1 passes and -2 fails.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.xMax() <= plat::OffscreenCanvas::kWidth + 1 &&
                        r.yMax() <= plat::OffscreenCanvas::kHeight + 1)
                << name << ": " << item.path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
    }

    // Declaration order matters: cache and timeLine come before the driver, whose callback runs
    // Step.
    plat::Folders folders;
    EventCenter events;
    TimeLine timeLine;
    plat::TemplateCache cache;
    plat::UiDriver driver;
    plat::OffscreenCanvas canvas;
    // No path yields any config, so a test sees only the rows it adds itself.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
    UIManager* ui = nullptr;
};
