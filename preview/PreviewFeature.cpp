/*
 * Registers the preview components with the global component registry when the Components phase
 * runs, so that scene templates can name them. The DataPool phase passes through without doing
 * anything.
 */
#include "preview/PreviewFeature.h"

#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "preview/Animation2DTest.h"
#include "preview/ArtComparePanel.h"
#include "preview/LuaTestScript.h"
#include "preview/Test.h"
#include "preview/Test2D.h"
#include "preview/TestAnimation.h"
#include "preview/TestChangeAnimation.h"
#include "preview/TestCs.h"
#include "preview/TestPosition.h"
#include "preview/TestSelfScrollerBar.h"
#include "preview/TestSelfScrollerView.h"
#include "preview/TestSkeletal.h"
#include "preview/TestSpineEffectPanel.h"
#include "preview/ViewBarTest.h"

void RegisterPreviewFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // A component class missing from this list is not registered here, so a new preview
        // component needs both its include above and a line in this block.
        registry.Register<Test2D>();
        registry.Register<TestCs>();
        registry.Register<TestChangeAnimation>();
        registry.Register<TestPosition>();
        registry.Register<TestAnimation>();
        registry.Register<Test>();
        registry.Register<TestSkeletal>();
        registry.Register<LuaTestScript>();
        registry.Register<Animation2DTest>();
        registry.Register<ArtComparePanel>();
        registry.Register<ViewBarTest>();
        registry.Register<TestSelfScrollerView>();
        registry.Register<TestSelfScrollerBar>();
        registry.Register<TestSpineEffectPanel>();
        break;
    }
    // Listed although it is empty, so the switch names this phase explicitly.
    case FeaturePhase::DataPool:
        break;
    }
}
