#pragma once
#include <memory>

#include "platform/runtime/Component.h"

class ResourceManager;
class StaticDataPool;

// A bare scene for skeletal trials: at start it makes its own asset loader and configuration
// tables, so that nothing of the game's boot is needed.
class TestSkeletal : public plat::Component {
public:
    PLAT_COMPONENT(TestSkeletal)

    TestSkeletal();
    ~TestSkeletal() override;

protected:
    void Start() override;

private:
    // A loader held as a plain object, never put into the scene.
    std::unique_ptr<ResourceManager> resourceManager_;
    std::unique_ptr<StaticDataPool> staticDataPool_;
};
