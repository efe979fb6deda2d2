/*
 * Adds five component types to the registry the caller passes in; a further preview component
 * needs its own include and Register line here.
 */
#include "core/PreviewComponents.h"

#include "core/Test2D.h"
#include "core/TestAnimation.h"
#include "core/TestChangeAnimation.h"
#include "core/TestCs.h"
#include "core/TestPosition.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterPreviewComponents(plat::ComponentRegistry& registry) {
    registry.Register<Test2D>();
    registry.Register<TestCs>();
    registry.Register<TestChangeAnimation>();
    registry.Register<TestPosition>();
    registry.Register<TestAnimation>();
}
