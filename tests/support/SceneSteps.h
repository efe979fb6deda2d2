#pragma once
// The steps a panel scene is built of, shared by the feature tests' fixture (PanelSceneTest)
// and the benchmarks' PanelScene, so that a test and a benchmark of one screen stand on the
// same screen, templates and tables.
#include <filesystem>
#include <map>
#include <string>

#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"

namespace plat {
class Runtime;
}

namespace testsupport {

// The shipped res/ folder of the source tree.
std::filesystem::path ShippedRes();
// Templates from `files` first (a test's stand-ins and replacements), then res/. The map is
// read at each load, so a test may add to it after the cache is made.
plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files);
// Tables that read nothing: every table a test needs is made by hand.
StaticDataPool::TextSource NoTables();
// The platform's and the UI layer's components.
void RegisterSceneComponents();
// A feature's registration, run the first time it is given in this process (the registries
// keep what they were given, and player data made afterwards takes the feature's routes).
void RegisterOnce(void (*registerFeature)());
// The phone's portrait screen (or the size given) and the UI camera that hit-tests it.
void PortraitScreen(plat::Runtime& rt, int width = 720, int height = 1280);
// A bare panel at the id's table path, for the panels of other features a screen opens or
// closes; `tween` false makes it open and close at once.
std::string StubPanelTemplate(int panelId, bool tween = true);

} // namespace testsupport
