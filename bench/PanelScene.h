#pragma once
// What a benchmark of a real panel stands on: the runtime with a camera on the portrait screen,
// the shipped templates, the event bus, empty tables and an empty data pool; each benchmark
// registers its own feature's components and fills the tables and models it measures.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "BenchRes.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/device/Folders.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UICamera.h"
#include "startup/config/StaticDataPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"

struct PanelScene {
    testsupport::TempDir data;
    plat::Folders folders{bench::ResFolder(), data.path()};
    plat::Runtime rt;
    plat::TemplateCache cache{plat::FolderTemplateSource(bench::ResFolder())};
    EventCenter events;
    // Only the panels that schedule delayed calls need one.
    std::optional<TimeLine> timeLine;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    std::unique_ptr<DataPool> pool;

    // `registerFeature` runs once per process (the registry keeps what it was given), before the
    // pool is made, so that the pool takes the feature's models.
    explicit PanelScene(void (*registerFeature)(), bool withTimeLine = false) {
        if (withTimeLine) timeLine.emplace();
        plat::RegisterPlatformComponents();
        RegisterUiComponents();
        static std::set<void (*)()> registered;
        if (registered.insert(registerFeature).second) registerFeature();
        PanelLoader::SetCache(&cache);
        testsupport::ResetLoader(&folders); // list rows load through the asset loader
        rt.input().SetScreenSize(720, 1280);
        rt.Create("Camera")->AddComponent<plat::UICamera>();
        pool = std::make_unique<DataPool>();
    }
};
