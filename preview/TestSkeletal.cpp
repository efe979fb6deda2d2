/*
 * Publishes its own loader as ResourceManager::instance before building the tables with LoadText.
 */
#include "preview/TestSkeletal.h"

#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"

// Defined here because the header only declares the two held classes, and unique_ptr needs them
// complete to delete them.
TestSkeletal::TestSkeletal() = default;
TestSkeletal::~TestSkeletal() = default;

void TestSkeletal::Start() {
    resourceManager_ = std::make_unique<ResourceManager>();
    ResourceManager::instance = resourceManager_.get();
    staticDataPool_ = std::make_unique<StaticDataPool>(&ResourceManager::LoadText);
}
