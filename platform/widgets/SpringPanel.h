#pragma once
#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

class UIPanel;

// Glides a clipped panel to a local position, moving its clip offset the opposite way so the
// window stays put while the content moves. Disabling the component stops it.
class SpringPanel : public Component {
public:
    PLAT_COMPONENT(SpringPanel)

    void Fields(FieldVisitor& v) override;

    Vec3 target{};
    float strength = 10;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring of a panel object, adding the component if missing.
    static SpringPanel* Begin(GameObject* go, Vec3 pos, float strength);

    void Update() override;
    // One step of dt seconds; public so owners can drive it outside the frame.
    void Step(float dt);
};

} // namespace plat
