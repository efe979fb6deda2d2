#pragma once
// What a benchmark of a real panel stands on: the runtime with a camera on the portrait screen,
// the shipped templates, the event bus, empty tables and an empty data pool; each benchmark
// registers its own feature's components and fills the tables and models it measures. The
// steps are the feature tests' (support/SceneSteps.h), so a benchmark measures the scene its
// screen's tests check.
#include <filesystem>
#include <memory>
#include <optional>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/device/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/SceneSteps.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"

struct PanelScene {
    testsupport::TempDir data;
    plat::Folders folders{testsupport::ShippedRes(), data.path()};
    plat::Runtime rt;
    plat::TemplateCache cache{plat::FolderTemplateSource(testsupport::ShippedRes())};
    EventCenter events;
    // Only the panels that schedule delayed calls need one.
    std::optional<TimeLine> timeLine;
    StaticDataPool tables{testsupport::NoTables()};
    std::unique_ptr<DataPool> pool;

    // `registerFeature` runs once per process, before the pool is made, so that the pool takes
    // the feature's models.
    explicit PanelScene(void (*registerFeature)(), bool withTimeLine = false) {
        if (withTimeLine) timeLine.emplace();
        testsupport::RegisterSceneComponents();
        testsupport::RegisterOnce(registerFeature);
        PanelLoader::SetCache(&cache);
        testsupport::ResetLoader(&folders); // list rows load through the asset loader
        testsupport::PortraitScreen(rt);
        pool = std::make_unique<DataPool>();
    }
};
