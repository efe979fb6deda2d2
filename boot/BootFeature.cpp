/*
 * Wires the boot screens into the program one phase at a time. The Components phase puts the panel
 * and label types into the global component registry, and the DataPool phase installs the
 * scene-loading hook. A phase without a case here does nothing.
 */
#include "boot/BootFeature.h"

#include "boot/loading/FPSShow.h"
#include "boot/loading/LoadingPanel.h"
#include "boot/start/AgeTipPanel.h"
#include "boot/start/CheckUpdatePanel.h"
#include "boot/start/FirstPanel.h"
#include "boot/start/GameGongGaoPanel.h"
#include "boot/start/LoginTalkComponent.h"
#include "boot/start/PrivateRulePanel.h"
#include "boot/start/SystemGongGaoPanel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/LoadManager.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBootFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The boot screen with its notices and talking hero.
        registry.Register<FirstPanel>();
        registry.Register<PrivateRulePanel>();
        registry.Register<SystemGongGaoPanel>();
        registry.Register<CheckUpdatePanel>();
        registry.Register<AgeTipPanel>();
        registry.Register<GameGongGaoPanel>();
        registry.Register<LoginTalkComponent>();
        // The loading screen and the frame-rate label.
        registry.Register<LoadingPanel>();
        registry.Register<FPSShow>();
        break;
    }
    case FeaturePhase::DataPool:
        // The lambda captures nothing, so the hook holds no object that could die before it; it
        // only passes the scene name on to LoadManager.
        FeatureDataPool().hooks.loadSceen = [](const std::string& scene) { LoadManager::LoadSceen(scene); };
        break;
    }
}
